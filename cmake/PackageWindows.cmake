# `cpack` in a Windows build makes lexidot-VERSION-win64.zip: lexidot.exe with
# the DLLs and plugins it loads (cmake/WindowsRuntime.cmake), so that it runs
# on a Windows machine with nothing installed but the word processor. With
# makensis (Debian's nsis) on PATH it also makes an NSIS installer.
set(CPACK_PACKAGE_NAME lexidot)
set(CPACK_PACKAGE_VENDOR Lexidot)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Checks the spelling of one word through the word processor")
set(CPACK_PACKAGE_FILE_NAME lexidot-${PROJECT_VERSION}-win64)
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_STRIP_FILES ON)
set(CPACK_GENERATOR ZIP)
find_program(LEXIDOT_MAKENSIS makensis)
if(LEXIDOT_MAKENSIS)
    list(APPEND CPACK_GENERATOR NSIS)
    set(CPACK_NSIS_EXECUTABLE ${LEXIDOT_MAKENSIS})
    set(CPACK_PACKAGE_INSTALL_DIRECTORY Lexidot)
    set(CPACK_NSIS_DISPLAY_NAME Lexidot)
    set(CPACK_NSIS_INSTALLED_ICON_NAME lexidot.exe)
    set(CPACK_PACKAGE_EXECUTABLES lexidot Lexidot)
endif()
include(CPack)
