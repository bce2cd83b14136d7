# A recording never replaces the saved game or a file the same run reads: each such target is
# refused with exit 2 before anything runs, and the file it names stays byte for byte the same.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
set(profile ${WORK}/profile)
file(COPY ${SCRIPT} DESTINATION ${WORK})
get_filename_component(script_name ${SCRIPT} NAME)
set(script ${WORK}/${script_name})
# A first run makes the saved game.
execute_process(COMMAND ${TOVENYX} --headless --seed 1 --profile-dir ${profile} --max-seconds 1
                RESULT_VARIABLE code)
if(NOT code EQUAL 0 OR NOT EXISTS ${profile}/prefs.sqlite)
    message(FATAL_ERROR "the first run exited with ${code} and made no saved game")
endif()
file(CREATE_LINK ${script} ${WORK}/script-link SYMBOLIC)
file(CREATE_LINK ${profile}/prefs.sqlite ${WORK}/save-link SYMBOLIC)
file(CREATE_LINK ${profile}/prefs.sqlite ${WORK}/save-hard-link)

# Each case: the file to record to, then the file that must not change.
set(cases
    "${profile}/prefs.sqlite|${profile}/prefs.sqlite"
    "${profile}/../profile/prefs.sqlite|${profile}/prefs.sqlite"
    "${WORK}/save-link|${profile}/prefs.sqlite"
    "${WORK}/save-hard-link|${profile}/prefs.sqlite"
    "${profile}/new.rec|${profile}/prefs.sqlite"
    "${script}|${script}"
    "${WORK}/script-link|${script}")
foreach(case IN LISTS cases)
    string(REPLACE "|" ";" case "${case}")
    list(GET case 0 target)
    list(GET case 1 kept)
    file(SHA256 ${kept} before)
    execute_process(COMMAND ${TOVENYX} --headless --seed 1 --profile-dir ${profile}
                            --script ${script} --record ${target}
                    RESULT_VARIABLE code ERROR_VARIABLE err)
    file(SHA256 ${kept} after)
    if(NOT code EQUAL 2 OR NOT err MATCHES "^tovenyx: will not record to ")
        message(FATAL_ERROR "--record ${target} exited with ${code}: ${err}")
    endif()
    if(NOT before STREQUAL after)
        message(FATAL_ERROR "--record ${target} changed ${kept}")
    endif()
endforeach()

# Anywhere else the recording is written beside its place and renamed over it once whole.
file(WRITE ${WORK}/old.rec "an older recording\n")
execute_process(COMMAND ${TOVENYX} --headless --seed 1 --profile-dir ${profile} --scene Game
                        --script ${script} --record ${WORK}/old.rec
                RESULT_VARIABLE code ERROR_VARIABLE err)
file(STRINGS ${WORK}/old.rec first LIMIT_COUNT 1)
if(NOT code EQUAL 0 OR NOT first MATCHES "^tovenyx-recording [0-9]+$" OR EXISTS ${WORK}/old.rec.part)
    message(FATAL_ERROR "recording over an older one exited with ${code} (${first}): ${err}")
endif()
