# SPDX-FileCopyrightText: The Darara r Uvire developers
# SPDX-License-Identifier: GPL-3.0-or-later
add_executable(mate_search_bench ${CMAKE_CURRENT_SOURCE_DIR}/mate_search_bench.cpp)
target_link_libraries(mate_search_bench PRIVATE mimble_rules benchmark::benchmark)
target_compile_definitions(mate_search_bench PRIVATE MIMBLE_SAMPLE_EPD="${PROJECT_SOURCE_DIR}/data/sample-book.epd")
mimble_warnings(mate_search_bench)
