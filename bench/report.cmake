# SPDX-FileCopyrightText: The Darara r Uvire developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The class report over a thousand players' data folders (target: under 2 seconds).
add_executable(report_bench ${CMAKE_CURRENT_SOURCE_DIR}/report_bench.cpp)
target_link_libraries(report_bench PRIVATE mimble_booktool benchmark::benchmark)
target_compile_definitions(report_bench PRIVATE MIMBLE_SAMPLE_BOOK="${PROJECT_SOURCE_DIR}/data/boards.txt")
mimble_warnings(report_bench)
