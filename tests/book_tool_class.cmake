# SPDX-FileCopyrightText: The Darara r Uvire developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The book tool for a class: the shelf of books and the report over many players.
mimble_test(book_tool_class_test SOURCES book_tool_class_test.cpp LINKS mimble_booktool)
