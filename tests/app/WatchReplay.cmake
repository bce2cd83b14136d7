# A match the game kept, watched: the journey MATCH is played and kept, then the viewer plays
# its recording to the journey WATCH, which dumps the tick and checksum it shows after each jump.
# Every such pair must be a tick of the recording with that very checksum, and the jumps must have
# gone forward and back. MOMENTS set to 0: the journey WATCH reads the match beneath and dumps
# no moment.
if(NOT DEFINED MOMENTS)
    set(MOMENTS 6)
endif()
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
execute_process(COMMAND ${CMAKE_COMMAND} -E env XDG_STATE_HOME=${WORK}/state
                        ${TOVENYX} --headless --seed 1 --scene Sample --profile-dir ${WORK}/profile
                        --script ${MATCH}
                RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT code EQUAL 0)
    message(FATAL_ERROR "the match exited with ${code}:\n${out}${err}")
endif()
file(GLOB kept ${WORK}/state/tovenyx/replays/*.rec)
list(LENGTH kept count)
if(NOT count EQUAL 1)
    message(FATAL_ERROR "the match kept ${count} replays")
endif()
execute_process(COMMAND ${TOVENYX} --headless --script ${WATCH} replay --watch ${kept}
                RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT code EQUAL 0)
    message(FATAL_ERROR "the viewer exited with ${code}:\n${out}${err}")
endif()
string(REGEX MATCHALL "\"tick [0-9]+\"[^}]*}[^\"]*\"name\": \"checksumText\"[^}]*\"checksum [0-9]+, as recorded\""
       shown "${out}")
list(LENGTH shown count)
if(count LESS MOMENTS)
    message(FATAL_ERROR "the viewer showed ${count} ticks as recorded:\n${out}")
endif()
if(MOMENTS EQUAL 0)
    return()
endif()
set(ticks)
foreach(pair IN LISTS shown)
    string(REGEX REPLACE "^\"tick ([0-9]+)\".*\"checksum ([0-9]+), as recorded\"$" "\\1;\\2"
           pair "${pair}")
    list(GET pair 0 tick)
    list(GET pair 1 checksum)
    file(STRINGS ${kept} found REGEX "^T 0 ${tick} -?[0-9]+ -?[0-9]+ [0-9]+ ${checksum}$")
    if(NOT found)
        message(FATAL_ERROR "tick ${tick} with checksum ${checksum} is not in the recording")
    endif()
    list(APPEND ticks ${tick})
endforeach()
list(GET ticks 0 paused)
list(GET ticks 1 forward)
list(GET ticks 2 back)
if(NOT forward GREATER paused OR NOT back LESS forward)
    message(FATAL_ERROR "the jumps did not go forward and back: ${ticks}")
endif()
