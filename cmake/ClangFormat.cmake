# `format` rewrites every C++ file of the project in the style of .clang-format;
# `format-check` fails, naming the files, when one is not in that style.
find_program(LEXIDOT_CLANG_FORMAT NAMES clang-format-14 clang-format)
if(NOT LEXIDOT_CLANG_FORMAT)
    return()
endif()

file(GLOB_RECURSE LEXIDOT_FORMATTED_SOURCES CONFIGURE_DEPENDS
    ${PROJECT_SOURCE_DIR}/app/*.cpp ${PROJECT_SOURCE_DIR}/app/*.h
    ${PROJECT_SOURCE_DIR}/ui/*.cpp ${PROJECT_SOURCE_DIR}/ui/*.h
    ${PROJECT_SOURCE_DIR}/engine/*.cpp ${PROJECT_SOURCE_DIR}/engine/*.h
    ${PROJECT_SOURCE_DIR}/tests/*.cpp ${PROJECT_SOURCE_DIR}/tests/*.h
    ${PROJECT_SOURCE_DIR}/bench/*.cpp ${PROJECT_SOURCE_DIR}/bench/*.h
    ${PROJECT_SOURCE_DIR}/tools/*.cpp ${PROJECT_SOURCE_DIR}/tools/*.h
    ${PROJECT_SOURCE_DIR}/fuzz/*.cpp ${PROJECT_SOURCE_DIR}/fuzz/*.h)

add_custom_target(format
    COMMAND ${LEXIDOT_CLANG_FORMAT} -i --style=file ${LEXIDOT_FORMATTED_SOURCES}
    WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
    COMMENT "Formatting the C++ sources with ${LEXIDOT_CLANG_FORMAT}"
    VERBATIM)
add_custom_target(format-check
    COMMAND ${LEXIDOT_CLANG_FORMAT} --dry-run --Werror --style=file ${LEXIDOT_FORMATTED_SOURCES}
    WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
    COMMENT "Checking that the C++ sources are formatted"
    VERBATIM)
