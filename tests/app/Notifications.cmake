# The season notifications over three starts of the game with one state folder: one due an hour
# ago waits while the desktop has no notification service, saying so once in the log; it shows
# at the next start that has one; and not again at the start after. The game's own season
# notifications of the real month may come due in these runs too: none may show twice.
cmake_policy(SET CMP0057 NEW)
file(REMOVE_RECURSE ${WORK})
set(state ${WORK}/state)
file(MAKE_DIRECTORY ${state}/tovenyx)
execute_process(COMMAND env LC_ALL=C date -d "-1 hour" "+%a %b %e %H:%M:%S %Y"
                OUTPUT_VARIABLE hourAgo OUTPUT_STRIP_TRAILING_WHITESPACE)
file(WRITE ${state}/tovenyx/notifications.jsonl
     "{\"kind\":\"channel\",\"id\":\"journey\",\"name\":\"Journey\",\"description\":\"\",\"importance\":\"high\"}\n"
     "{\"kind\":\"notification\",\"channel\":\"journey\",\"title\":\"Tovenyx\",\"text\":\"due an hour ago\",\"fireTime\":\"${hourAgo}\",\"done\":false}\n")
set(ENV{XDG_STATE_HOME} ${state})
set(run ${TOVENYX} --headless --seed 1 --max-seconds 40 --profile-dir ${WORK}/profile)

set(ENV{DBUS_SESSION_BUS_ADDRESS} unix:path=${WORK}/no-bus)
execute_process(COMMAND ${run} RESULT_VARIABLE code ERROR_VARIABLE err)
if(NOT code EQUAL 0 OR NOT err STREQUAL "")
    message(FATAL_ERROR "the start without a service exited with ${code}: ${err}")
endif()
file(STRINGS ${state}/tovenyx/tovenyx.log said REGEX "Notifications: ")
list(LENGTH said count)
if(NOT count EQUAL 1 OR NOT said MATCHES "no session bus .*the due ones wait for the next start")
    message(FATAL_ERROR "expected one line about the missing service, the log has: ${said}")
endif()

set(shown)
foreach(start 2 3)
    execute_process(COMMAND ${SERVICE_RUN} ${WORK}/shown-${start}.txt ${run}
                    RESULT_VARIABLE code ERROR_VARIABLE err)
    if(NOT code EQUAL 0)
        message(FATAL_ERROR "start ${start} exited with ${code}: ${err}")
    endif()
    file(STRINGS ${WORK}/shown-${start}.txt lines)
    message("start ${start} showed: ${lines}")
    foreach(line IN LISTS lines)
        if(line IN_LIST shown)
            message(FATAL_ERROR "shown twice: ${line}")
        endif()
        list(APPEND shown "${line}")
    endforeach()
    if(start EQUAL 2 AND NOT "Tovenyx|due an hour ago|1|org.tovenyx.Tovenyx" IN_LIST lines)
        message(FATAL_ERROR "the notification due an hour ago was not shown at the next start")
    endif()
endforeach()
