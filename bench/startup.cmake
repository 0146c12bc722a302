# SPDX-FileCopyrightText: The Darara r Uvire developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Start-up time, memory and processor time of the program beside a minimal Qt Widgets
# program, under Xvfb: not a test, a figure.
add_executable(startup_reference startup_reference.cpp)
target_link_libraries(startup_reference PRIVATE Qt6::Widgets)
mimble_warnings(startup_reference)

add_custom_target(bench_startup
  COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/startup.sh $<TARGET_FILE:mimble> $<TARGET_FILE:startup_reference>
  DEPENDS mimble startup_reference
  USES_TERMINAL VERBATIM)
