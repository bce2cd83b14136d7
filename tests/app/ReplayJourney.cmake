# Records a journey and replays it: what the script sets up (scenes, saved values, the mode)
# is in the recording, so the replay must come out identical. Given STATISTICS, the replay must
# also count the matches it sees to their end exactly so, one line each.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
execute_process(COMMAND ${TOVENYX} --headless --seed 1 --scene Sample --profile-dir ${WORK}/profile
                        --script ${SCRIPT} --record ${WORK}/journey.rec
                RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT code EQUAL 0)
    message(FATAL_ERROR "the recorded journey exited with ${code}:\n${out}${err}")
endif()
set(expected "identical\n")
set(flags)
if(DEFINED STATISTICS)
    set(flags --statistics)
    string(APPEND expected "${STATISTICS}\n")
endif()
execute_process(COMMAND ${TOVENYX} replay ${flags} ${WORK}/journey.rec
                RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT code EQUAL 0 OR NOT out STREQUAL expected)
    message(FATAL_ERROR "the replay exited with ${code}:\n${out}${err}")
endif()
