# A match recorded at night in the rain replays identically, and the same match played dry by
# day (the scenery's lines of the script left out) ticks exactly as it did: the scenery never
# reaches what the match decides.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
file(READ ${SCRIPT} night_text)
string(REPLACE "weather night rain" "weather day dry" day_text "${night_text}")
string(REGEX REPLACE "[^\n]*# night rain\n" "" day_text "${day_text}")
file(WRITE ${WORK}/day.txt "${day_text}")
set(night_script ${SCRIPT})
set(day_script ${WORK}/day.txt)
foreach(run night day)
    set(script ${${run}_script})
    execute_process(COMMAND ${TOVENYX} --headless --seed 3 --scene Sample
                            --profile-dir ${WORK}/${run} --script ${script}
                            --record ${WORK}/${run}.rec
                    RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
    if(NOT code EQUAL 0)
        message(FATAL_ERROR "the ${run} run exited with ${code}:\n${out}${err}")
    endif()
endforeach()
execute_process(COMMAND ${TOVENYX} replay ${WORK}/night.rec
                RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT code EQUAL 0 OR NOT out STREQUAL "identical\n")
    message(FATAL_ERROR "the night's replay exited with ${code}:\n${out}${err}")
endif()
file(STRINGS ${WORK}/night.rec night_ticks REGEX "^T ")
file(STRINGS ${WORK}/day.rec day_ticks REGEX "^T ")
list(LENGTH night_ticks count)
if(count LESS 500)
    message(FATAL_ERROR "the night's recording holds only ${count} ticks")
endif()
if(NOT night_ticks STREQUAL day_ticks)
    message(FATAL_ERROR "the match ticked differently dry by day than at night in the rain")
endif()
