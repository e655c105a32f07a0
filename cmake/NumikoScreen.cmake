# A screen in two calls: its libraries beside its sources, its test programs beside its tests.
#
#   numiko_screen(equation LOGIC equation_page.cpp ... VIEWS equation_dialog.cpp ...)
#     numiko_equation        the logic, headless, on the screen kit (and LINKS)
#     numiko_equation_views  the Qt views over it (only with the desktop program)
#
#   numiko_screen_tests(equation LOGIC equation_page_test.cpp ... VIEWS equation_dialog_test.cpp
#                       SCRIPT ...)
#     numiko_equation_tests         the logic's tests
#     numiko_equation_script_tests  the screen's "=" through the real interpreter (SCRIPT)
#     numiko_equation_view_tests    the views' tests on the offscreen platform (VIEWS)

function(numiko_screen name)
  cmake_parse_arguments(PARSE_ARGV 1 ARG "" "" "LOGIC;VIEWS;LINKS")
  add_library(numiko_${name} STATIC ${ARG_LOGIC})
  target_link_libraries(numiko_${name} PUBLIC numiko_shell ${ARG_LINKS})
  if(NUMIKO_BUILD_GUI AND ARG_VIEWS)
    add_library(numiko_${name}_views STATIC ${ARG_VIEWS})
    target_link_libraries(numiko_${name}_views PUBLIC numiko_${name} numiko_views)
  endif()
endfunction()

function(numiko_screen_tests name)
  cmake_parse_arguments(PARSE_ARGV 1 ARG "" "" "LOGIC;SCRIPT;VIEWS")
  if(ARG_LOGIC)
    add_executable(numiko_${name}_tests ${ARG_LOGIC})
    target_link_libraries(numiko_${name}_tests PRIVATE numiko_${name} GTest::gtest_main)
    gtest_discover_tests(numiko_${name}_tests DISCOVERY_TIMEOUT 60)
  endif()
  if(ARG_SCRIPT)
    add_executable(numiko_${name}_script_tests ${ARG_SCRIPT})
    target_link_libraries(numiko_${name}_script_tests PRIVATE numiko_${name} numiko_evaluation
                                                              GTest::gtest_main)
    gtest_discover_tests(numiko_${name}_script_tests DISCOVERY_TIMEOUT 60)
  endif()
  if(NUMIKO_BUILD_GUI AND ARG_VIEWS)
    add_executable(numiko_${name}_view_tests ${ARG_VIEWS})
    target_link_libraries(numiko_${name}_view_tests PRIVATE numiko_${name}_views
                                                            numiko_view_test_main)
    gtest_discover_tests(numiko_${name}_view_tests DISCOVERY_TIMEOUT 60
                         PROPERTIES ENVIRONMENT QT_QPA_PLATFORM=offscreen)
  endif()
endfunction()
