# Records a journey and replays it: what the script sets up (scenes, saved values, the mode)
# is in the recording, so the replay must come out identical. Given STATISTICS, the replay must
# also count the matches it sees to their end exactly so, one line each. Every match the journey
# plays is kept on its own as well, from the middle of the run: each of those replays identically
# too, and gives the statistics of the match it holds.
# SCENE, when given, is the scene the journey starts in instead of Sample.
if(NOT DEFINED SCENE)
    set(SCENE Sample)
endif()
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
execute_process(COMMAND ${CMAKE_COMMAND} -E env XDG_STATE_HOME=${WORK}/state ${TOVENYX} --headless --seed 1 --scene ${SCENE} --profile-dir ${WORK}/profile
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
# KEPT_ONLY: only the kept matches are replayed, not the whole run.
if(NOT KEPT_ONLY)
    execute_process(COMMAND ${TOVENYX} replay ${flags} ${WORK}/journey.rec
                    RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
    if(NOT code EQUAL 0 OR NOT out STREQUAL expected)
        message(FATAL_ERROR "the replay exited with ${code}:\n${out}${err}")
    endif()
endif()

file(GLOB kept ${WORK}/state/tovenyx/replays/*.rec)
if(NOT kept)
    message(FATAL_ERROR "the journey kept no replay of its matches")
endif()
foreach(replay IN LISTS kept)
    execute_process(COMMAND ${TOVENYX} replay ${flags} ${replay}
                    RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
    if(NOT code EQUAL 0 OR NOT out STREQUAL expected)
        message(FATAL_ERROR "the kept replay ${replay} exited with ${code}:\n${out}${err}")
    endif()
endforeach()
