# Shared build helpers: every library, test and program is declared through these.

# gv_add_library(name SOURCES ... LIBS ...): a static library whose headers are reached as "folder/file.h".
function(gv_add_library name)
    cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
    add_library(${name} STATIC ${ARG_SOURCES})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} PUBLIC ${ARG_LIBS})
    target_compile_options(${name} PRIVATE -Wall -Wextra)
endfunction()

# gv_add_test(name SOURCES ... LIBS ...): a GoogleTest executable run headless by ctest.
function(gv_add_test name)
    cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
    add_executable(${name} ${ARG_SOURCES})
    set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
    target_link_libraries(${name} PRIVATE ${ARG_LIBS} gv_test_main GTest::gtest)
    target_compile_options(${name} PRIVATE -Wall -Wextra)
    add_test(NAME ${name} COMMAND ${name})
    set_tests_properties(${name} PROPERTIES
        ENVIRONMENT "QT_QPA_PLATFORM=offscreen;GV_PROGRAM_FOLDER=${GV_PROGRAM_FOLDER}"
        TIMEOUT 300)
endfunction()

# gv_add_program(name SOURCES ... LIBS ...): one executable of the suite, placed in the program folder.
function(gv_add_program name)
    cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
    add_executable(${name} ${ARG_SOURCES})
    target_link_libraries(${name} PRIVATE ${ARG_LIBS})
    target_compile_options(${name} PRIVATE -Wall -Wextra)
endfunction()

# gv_add_unprivileged_test(name target gtest-arguments...): the test binary run again as an unprivileged user where
# the tests run as the superuser, so its checks of read-only files and folders are not skipped there.
function(gv_add_unprivileged_test name target)
    add_test(NAME ${name} COMMAND bash ${CMAKE_SOURCE_DIR}/scripts/unprivileged.sh $<TARGET_FILE:${target}> ${ARGN})
    set_tests_properties(${name} PROPERTIES SKIP_RETURN_CODE 77 TIMEOUT 300)
endfunction()
