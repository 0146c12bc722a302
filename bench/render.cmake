# SPDX-FileCopyrightText: The Darara r Uvire developers
# SPDX-License-Identifier: GPL-3.0-or-later
add_executable(render_bench render_bench.cpp)
target_link_libraries(render_bench PRIVATE mimble_render benchmark::benchmark)
mimble_warnings(render_bench)
