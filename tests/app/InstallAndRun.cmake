# Installs the build in BUILD_DIR under PREFIX, checks the layout a desktop expects and runs the
# installed game headless on SCRIPT from an empty folder.
file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${PREFIX}
                RESULT_VARIABLE code OUTPUT_QUIET)
if(NOT code EQUAL 0)
    message(FATAL_ERROR "cmake --install failed with ${code}")
endif()
include(GNUInstallDirs)
foreach(file
        ${CMAKE_INSTALL_BINDIR}/tovenyx
        ${CMAKE_INSTALL_DATADIR}/applications/${APP_ID}.desktop
        ${CMAKE_INSTALL_DATADIR}/metainfo/${APP_ID}.metainfo.xml
        ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps/${APP_ID}.svg
        ${CMAKE_INSTALL_DATADIR}/icons/hicolor/256x256/apps/${APP_ID}.png
        ${CMAKE_INSTALL_DATADIR}/tovenyx/data)
    if(NOT EXISTS ${PREFIX}/${file})
        message(FATAL_ERROR "the install lacks ${file}")
    endif()
endforeach()
file(COPY ${SCRIPT} DESTINATION ${PREFIX}/run)
get_filename_component(script_name ${SCRIPT} NAME)
execute_process(COMMAND ${PREFIX}/${CMAKE_INSTALL_BINDIR}/tovenyx --headless --seed 1
                        --script ${script_name}
                WORKING_DIRECTORY ${PREFIX}/run
                RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT code EQUAL 0)
    message(FATAL_ERROR "the installed game exited with ${code}:\n${out}${err}")
endif()
