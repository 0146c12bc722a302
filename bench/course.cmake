# SPDX-FileCopyrightText: The Darara r Uvire developers
# SPDX-License-Identifier: GPL-3.0-or-later
add_executable(course_bench ${CMAKE_CURRENT_SOURCE_DIR}/course_bench.cpp)
target_link_libraries(course_bench PRIVATE mimble_course benchmark::benchmark)
mimble_warnings(course_bench)
