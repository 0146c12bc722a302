# SPDX-FileCopyrightText: The Darara r Uvire developers
# SPDX-License-Identifier: GPL-3.0-or-later
add_executable(rules_bench ${CMAKE_CURRENT_SOURCE_DIR}/rules_bench.cpp)
target_link_libraries(rules_bench PRIVATE mimble_rules benchmark::benchmark)
mimble_warnings(rules_bench)
