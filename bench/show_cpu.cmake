# SPDX-FileCopyrightText: The Darara r Uvire developers
# SPDX-License-Identifier: GPL-3.0-or-later
add_executable(show_cpu_bench show_cpu_bench.cpp)
target_link_libraries(show_cpu_bench PRIVATE mimble_app)
target_compile_definitions(show_cpu_bench PRIVATE MIMBLE_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
mimble_warnings(show_cpu_bench)
