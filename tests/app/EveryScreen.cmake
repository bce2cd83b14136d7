# Plays the tour TOUR of every screen in the language LANGUAGE at the interface scale SCALE
# (percent), from a fresh profile PROFILE: every text it meets must stay inside its box.
file(REMOVE_RECURSE ${PROFILE})
file(MAKE_DIRECTORY ${PROFILE})
file(READ ${TOUR} tour)
set(script ${PROFILE}/tour.txt)
file(WRITE ${script} "pref text Language \"${LANGUAGE}\"\npref int escalaInterfaz ${SCALE}\n${tour}")
execute_process(COMMAND ${TOVENYX} --headless --seed 1 --profile-dir ${PROFILE}/game
                        --script ${script}
                RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
message("${out}${err}")
if(NOT code EQUAL 0)
    message(FATAL_ERROR "the tour in ${LANGUAGE} at ${SCALE} % exited with ${code}")
endif()
