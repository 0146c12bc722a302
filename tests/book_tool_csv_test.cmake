# SPDX-FileCopyrightText: The Darara r Uvire developers
# SPDX-License-Identifier: GPL-3.0-or-later
mimble_test(book_tool_csv_test SOURCES book_tool_csv_test.cpp LINKS mimble_booktool mimble_rules)
