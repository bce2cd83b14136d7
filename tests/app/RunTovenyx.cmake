# Runs the game with the arguments in ARGS (a ;-list) and checks its exit code against EXIT and,
# when given, its standard error against the regular expression STDERR. INPUT, when given, is the
# file its standard input reads. OUT, when given, is a regular expression standard output must
# match. NOT_STDERR, when given, is a regular expression standard error must not match. PROFILE,
# when given, is a profile folder made fresh for the run. ENV, when given, is a ;-list of
# NAME=VALUE set for the game alone.
if(DEFINED PROFILE)
    file(REMOVE_RECURSE ${PROFILE})
    list(APPEND ARGS --profile-dir ${PROFILE})
endif()
set(input)
if(DEFINED INPUT)
    set(input INPUT_FILE ${INPUT})
endif()
set(environment)
if(DEFINED ENV)
    set(environment ${CMAKE_COMMAND} -E env ${ENV})
endif()
execute_process(COMMAND ${environment} ${TOVENYX} ${ARGS} ${input}
                RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
message("${out}${err}")
if(NOT code STREQUAL "${EXIT}")
    message(FATAL_ERROR "tovenyx exited with ${code}, expected ${EXIT}")
endif()
if(DEFINED STDERR AND NOT err MATCHES "${STDERR}")
    message(FATAL_ERROR "standard error does not match: ${STDERR}")
endif()
if(DEFINED NOT_STDERR AND err MATCHES "${NOT_STDERR}")
    message(FATAL_ERROR "standard error matches what it must not: ${CMAKE_MATCH_0}")
endif()
if(DEFINED OUT AND NOT out MATCHES "${OUT}")
    message(FATAL_ERROR "standard output does not match: ${OUT}")
endif()
