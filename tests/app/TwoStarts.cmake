# Two starts of the game on one profile, as a player closes the game and opens it again: the
# first plays FIRST to its end (which may stop the game in the middle of anything), the second
# plays SECOND on what the first left. Each must exit 0. RUNNER, when given, is a ;-list of a
# program and its arguments that each start runs under, with the game's command after them.
file(REMOVE_RECURSE ${PROFILE})
foreach(script ${FIRST} ${SECOND})
    execute_process(COMMAND ${RUNNER} ${TOVENYX} --headless --seed 1 --profile-dir ${PROFILE}
                            --script ${script}
                    RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
    message("${out}${err}")
    if(NOT code EQUAL 0)
        message(FATAL_ERROR "${script} exited with ${code}")
    endif()
endforeach()
