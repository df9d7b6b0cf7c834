# SPDX-License-Identifier: GPL-3.0-or-later
# quarelon_test(<name> ...): the one way a test is registered with ctest.
#
#   SOURCES files...     builds the executable <name> from them, with tests/support on
#                        its include path; without SOURCES the test runs COMMAND alone
#   LIBS targets...      what the executable links
#   GTEST                GoogleTest with its main
#   QTEST                Qt Test; runs offscreen unless ENVIRONMENT names a platform
#   RUNNER words...      a command that runs the executable (valgrind, xvfb-run, ...)
#   ARGS words...        arguments after the executable
#   COMMAND words...     the whole command of a test without SOURCES
#   ENVIRONMENT k=v...   its environment
#   TIMEOUT seconds
function(quarelon_test name)
    cmake_parse_arguments(t "GTEST;QTEST" "TIMEOUT"
        "SOURCES;LIBS;RUNNER;ARGS;COMMAND;ENVIRONMENT" ${ARGN})
    if(t_SOURCES)
        add_executable(${name} ${t_SOURCES})
        target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests/support)
        target_link_libraries(${name} PRIVATE ${t_LIBS})
        if(t_GTEST)
            target_link_libraries(${name} PRIVATE GTest::gtest GTest::gtest_main)
        endif()
        if(t_QTEST)
            target_link_libraries(${name} PRIVATE Qt6::Test)
            if(NOT "${t_ENVIRONMENT}" MATCHES "QT_QPA_PLATFORM=")
                list(APPEND t_ENVIRONMENT QT_QPA_PLATFORM=offscreen)
            endif()
        endif()
        set(command ${t_RUNNER} $<TARGET_FILE:${name}> ${t_ARGS})
    else()
        set(command ${t_COMMAND})
    endif()
    add_test(NAME ${name} COMMAND ${command})
    if(t_ENVIRONMENT)
        set_tests_properties(${name} PROPERTIES ENVIRONMENT "${t_ENVIRONMENT}")
    endif()
    if(t_TIMEOUT)
        set_tests_properties(${name} PROPERTIES TIMEOUT ${t_TIMEOUT})
    endif()
endfunction()
