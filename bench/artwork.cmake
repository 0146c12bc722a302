# SPDX-FileCopyrightText: The Darara r Uvire developers
# SPDX-License-Identifier: GPL-3.0-or-later
add_executable(artwork_bench ${CMAKE_CURRENT_SOURCE_DIR}/artwork_bench.cpp)
target_link_libraries(artwork_bench PRIVATE mimble_render benchmark::benchmark)
mimble_warnings(artwork_bench)
