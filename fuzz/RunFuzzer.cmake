# Runs one fuzz target for SECONDS on its seed corpus CORPUS, from a fixed random seed so that a
# test run explores the same inputs first every time. New inputs go to WORK/found, a crashing one
# to WORK/ as crash-*, with libFuzzer's report on the output.
file(MAKE_DIRECTORY ${WORK}/found)
execute_process(COMMAND ${FUZZER} -seed=1 -max_total_time=${SECONDS} -timeout=10 -rss_limit_mb=2048
                        -print_final_stats=1 -artifact_prefix=${WORK}/ ${WORK}/found ${CORPUS}
                RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
string(REGEX MATCH "stat::number_of_executed_units: *[0-9]+" runs "${err}")
message("${runs}")
if(NOT code EQUAL 0)
    message(FATAL_ERROR "${FUZZER} found a fault (exit ${code}):\n${out}${err}")
endif()
