# Installs the build in BUILD_DIR under PREFIX, checks the layout a desktop expects and runs the
# installed game headless from an empty folder on a journey that reads the installed data: its
# sample message is changed after the install, so only the installed copy can show it. BINDIR
# and DATADIR are the install's relative folders.
file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${PREFIX}
                RESULT_VARIABLE code OUTPUT_QUIET)
if(NOT code EQUAL 0)
    message(FATAL_ERROR "cmake --install failed with ${code}")
endif()
foreach(file
        ${BINDIR}/tovenyx
        ${DATADIR}/applications/${APP_ID}.desktop
        ${DATADIR}/metainfo/${APP_ID}.metainfo.xml
        ${DATADIR}/icons/hicolor/scalable/apps/${APP_ID}.svg
        ${DATADIR}/icons/hicolor/256x256/apps/${APP_ID}.png
        ${DATADIR}/tovenyx/data/Sample/Message.txt)
    if(NOT EXISTS ${PREFIX}/${file})
        message(FATAL_ERROR "the install lacks ${file}")
    endif()
endforeach()
set(run ${PREFIX}/run)
file(WRITE ${PREFIX}/${DATADIR}/tovenyx/data/Sample/Message.txt "Installed data\n")
file(WRITE ${run}/journey.txt "tap Next\nexpect scene Second\nexpect text Message \"Installed data\"\n")
execute_process(COMMAND ${PREFIX}/${BINDIR}/tovenyx --headless --seed 1
                        --profile-dir ${run}/profile --scene Sample --script journey.txt
                WORKING_DIRECTORY ${run}
                RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT code EQUAL 0)
    message(FATAL_ERROR "the installed game exited with ${code}:\n${out}${err}")
endif()
