# SPDX-FileCopyrightText: The Darara r Uvire developers
# SPDX-License-Identifier: GPL-3.0-or-later
mimble_test(book_tool_test SOURCES book_tool_test.cpp LINKS mimble_booktool)
# The test also runs the tool itself.
add_dependencies(book_tool_test mimble-book)
