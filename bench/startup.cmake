# SPDX-FileCopyrightText: The Darara r Uvire developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Start-up time, memory and the no-web-engine check of the program: not a test, a figure.
add_custom_target(bench_startup
  COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/startup.sh $<TARGET_FILE:mimble>
  DEPENDS mimble
  USES_TERMINAL VERBATIM)
