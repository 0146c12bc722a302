# SPDX-FileCopyrightText: The Darara r Uvire developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The book tool on a real-sized puzzle database: import speed and memory, worksheet time.
add_executable(book_tool_bench book_tool_bench.cpp)
target_compile_definitions(book_tool_bench PRIVATE MIMBLE_BOOK_TOOL="$<TARGET_FILE:mimble-book>")
mimble_warnings(book_tool_bench)
add_dependencies(book_tool_bench mimble-book)
