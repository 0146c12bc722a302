# SPDX-FileCopyrightText: The Darara r Uvire developers
# SPDX-License-Identifier: GPL-3.0-or-later
add_executable(dance_length_bench dance_length_bench.cpp)
target_link_libraries(dance_length_bench PRIVATE mimble_app)
target_compile_definitions(dance_length_bench PRIVATE MIMBLE_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
mimble_warnings(dance_length_bench)
