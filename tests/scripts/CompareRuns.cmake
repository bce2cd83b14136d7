# The comparison of two builds' runs: equal runs (CPU figures aside) pass; runs that part name
# the first match and tick where they do, or the match whose result is missing.
set(cases
    "same-run-slower.txt|0|^$"
    "clang-run-parting.txt|1|differ first at match 2 tick 2 \\(line 5\\)"
    "cut-short-run.txt|1|differ first at match 2 tick 2 \\(line 5\\):\n.*\n  \\(ended\\)")
foreach(case IN LISTS cases)
    string(REPLACE "|" ";" case "${case}")
    list(GET case 0 other)
    list(GET case 1 exit)
    list(GET case 2 expected)
    execute_process(COMMAND ${COMPARE} ${RUNS}/gcc-run.txt ${RUNS}/${other}
                    RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
    if(NOT code STREQUAL "${exit}" OR NOT err MATCHES "${expected}")
        message(FATAL_ERROR "comparing with ${other} exited with ${code}:\n${out}${err}")
    endif()
endforeach()
execute_process(COMMAND ${COMPARE} ${RUNS}/gcc-run.txt RESULT_VARIABLE code ERROR_VARIABLE err)
if(NOT code EQUAL 2 OR NOT err MATCHES "^usage: ")
    message(FATAL_ERROR "one run alone exited with ${code}: ${err}")
endif()
