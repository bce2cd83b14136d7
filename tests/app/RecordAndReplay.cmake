# Records a scripted match, replays it and expects "identical"; then changes one recorded
# checksum and expects the replay to name that tick with both checksums and exit 1.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
set(recording ${WORK}/match.rec)
execute_process(COMMAND ${TOVENYX} --headless --seed 7 --profile-dir ${WORK}/profile --scene Game
                        --script ${SCRIPT} --record ${recording}
                RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT code EQUAL 0)
    message(FATAL_ERROR "the recorded run exited with ${code}:\n${out}${err}")
endif()
execute_process(COMMAND ${TOVENYX} replay ${recording}
                RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT code EQUAL 0 OR NOT out STREQUAL "identical\n")
    message(FATAL_ERROR "the replay exited with ${code}:\n${out}${err}")
endif()

# Tick lines read "T match tick ... checksum"; the 200th of them gets a different checksum,
# 12345, which the replay prints in hexadecimal.
file(STRINGS ${recording} lines)
set(edited)
set(ticks 0)
foreach(line IN LISTS lines)
    if(line MATCHES "^T ")
        math(EXPR ticks "${ticks} + 1")
        if(ticks EQUAL 200)
            string(REGEX REPLACE " [0-9]+$" " 12345" line "${line}")
        endif()
    endif()
    list(APPEND edited "${line}")
endforeach()
if(ticks LESS 200)
    message(FATAL_ERROR "the recording holds only ${ticks} ticks")
endif()
list(JOIN edited "\n" text)
file(WRITE ${WORK}/edited.rec "${text}\n")
execute_process(COMMAND ${TOVENYX} replay ${WORK}/edited.rec
                RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT code EQUAL 1 OR NOT out MATCHES "tick [0-9]+ differs: recorded checksum 3039, replayed [0-9a-f]+")
    message(FATAL_ERROR "the edited replay exited with ${code}:\n${out}${err}")
endif()

# The same recording under the first line of the previous format, whose checksums were made
# another way, is refused with one line on standard error.
list(GET lines 0 magic)
string(REGEX REPLACE "[0-9]+$" "1" older "${magic}")
list(REMOVE_AT edited 0)
list(INSERT edited 0 "${older}")
list(JOIN edited "\n" text)
file(WRITE ${WORK}/older.rec "${text}\n")
execute_process(COMMAND ${TOVENYX} replay ${WORK}/older.rec
                RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT code EQUAL 2 OR NOT out STREQUAL "" OR NOT err MATCHES "^tovenyx: [^\n]*older.rec: made by an earlier version of Tovenyx \\(recording format 1\\)[^\n]*record the match again\n$")
    message(FATAL_ERROR "the older recording's replay exited with ${code}:\n${out}${err}")
endif()
