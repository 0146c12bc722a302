# SPDX-FileCopyrightText: The Darara r Uvire developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Processor time of the program and of the X server during the piece dance: a figure, not a test.
add_executable(dance_cpu_bench dance_cpu_bench.cpp)
target_link_libraries(dance_cpu_bench PRIVATE mimble_app)
target_compile_definitions(dance_cpu_bench PRIVATE MIMBLE_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
mimble_warnings(dance_cpu_bench)
