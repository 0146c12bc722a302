# SPDX-FileCopyrightText: The Darara r Uvire developers
# SPDX-License-Identifier: GPL-3.0-or-later
# A family's first hour with the installed package, offline, on a desktop of its own.
find_package(X11 REQUIRED)
add_executable(first_hour_test first_hour_test.cpp support/Desktop.h support/XScreen.h support/XScreen.cpp)
target_link_libraries(first_hour_test PRIVATE Qt6::Test Qt6::Gui X11::X11)
target_include_directories(first_hour_test PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
target_compile_definitions(first_hour_test PRIVATE MIMBLE_RUNTIME_DIR="${MIMBLE_RUNTIME_DIR}")
mimble_warnings(first_hour_test)
add_test(NAME first_hour_test COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/first_hour_test.sh ${CMAKE_BINARY_DIR}
                                      $<TARGET_FILE:first_hour_test>)
set_tests_properties(first_hour_test PROPERTIES SKIP_RETURN_CODE 77 TIMEOUT 600)
