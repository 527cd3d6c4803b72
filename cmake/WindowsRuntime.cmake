# On Windows a program finds its DLLs beside it: the Qt libraries it links,
# Qt's platform plugin and style in platforms/ and styles/, and the MinGW-w64
# runtime. lexidot_windows_runtime copies them into the build's bin/ with
# every build, so that the programs and the tests run there as they are,
# under Wine or on Windows; the install rules put the program's own share of
# them, stripped, beside lexidot.exe for the package.

set(LEXIDOT_QT_DLLS Qt6::Core Qt6::Gui Qt6::Widgets)
set(LEXIDOT_QT_PLATFORMS Qt6::QWindowsIntegrationPlugin)
set(LEXIDOT_QT_STYLES Qt6::QWindowsVistaStylePlugin)
# Only the tests use these: Qt Test, and the platform that needs no display.
set(LEXIDOT_QT_TEST_DLLS Qt6::Test)
set(LEXIDOT_QT_TEST_PLATFORMS Qt6::QOffscreenIntegrationPlugin)

# The compiler's own runtime, of its thread model, which the Qt DLLs link too.
set(LEXIDOT_MINGW_RUNTIME)
if(MINGW)
    foreach(dll libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll)
        execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${dll}
                        OUTPUT_VARIABLE path OUTPUT_STRIP_TRAILING_WHITESPACE)
        get_filename_component(path "${path}" REALPATH)
        if(NOT EXISTS "${path}")
            message(FATAL_ERROR "${CMAKE_CXX_COMPILER} names no ${dll}")
        endif()
        list(APPEND LEXIDOT_MINGW_RUNTIME "${path}")
    endforeach()
endif()

function(lexidot_target_files out)
    set(files)
    foreach(target ${ARGN})
        list(APPEND files "$<TARGET_FILE:${target}>")
    endforeach()
    set(${out} ${files} PARENT_SCOPE)
endfunction()
lexidot_target_files(dlls ${LEXIDOT_QT_DLLS} ${LEXIDOT_QT_TEST_DLLS})
lexidot_target_files(platforms ${LEXIDOT_QT_PLATFORMS} ${LEXIDOT_QT_TEST_PLATFORMS})
lexidot_target_files(styles ${LEXIDOT_QT_STYLES})

set(bin ${CMAKE_RUNTIME_OUTPUT_DIRECTORY})
add_custom_target(lexidot_windows_runtime ALL
    COMMAND ${CMAKE_COMMAND} -E make_directory ${bin}/platforms ${bin}/styles
    COMMAND ${CMAKE_COMMAND} -E copy_if_different ${dlls} ${LEXIDOT_MINGW_RUNTIME} ${bin}
    COMMAND ${CMAKE_COMMAND} -E copy_if_different ${platforms} ${bin}/platforms
    COMMAND ${CMAKE_COMMAND} -E copy_if_different ${styles} ${bin}/styles
    COMMENT "Copying the Qt and MinGW-w64 DLLs into ${bin}"
    VERBATIM)

# The package: what lexidot.exe loads, beside it.
lexidot_target_files(dlls ${LEXIDOT_QT_DLLS})
lexidot_target_files(platforms ${LEXIDOT_QT_PLATFORMS})
install(FILES ${dlls} ${LEXIDOT_MINGW_RUNTIME} DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${platforms} DESTINATION ${CMAKE_INSTALL_BINDIR}/platforms)
install(FILES ${styles} DESTINATION ${CMAKE_INSTALL_BINDIR}/styles)
# Debian's MinGW-w64 runtime DLLs keep their debug information (libstdc++ alone
# is over 20 MB with it); a user's copy needs none.
install(CODE "
    file(GLOB_RECURSE installed \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/*.dll\")
    foreach(dll \${installed})
        execute_process(COMMAND \"${CMAKE_STRIP}\" --strip-debug \"\${dll}\" COMMAND_ERROR_IS_FATAL ANY)
    endforeach()
")
