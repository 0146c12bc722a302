# SPDX-FileCopyrightText: The Darara r Uvire developers
# SPDX-License-Identifier: GPL-3.0-or-later
mimble_test(worksheet_test SOURCES worksheet_test.cpp LINKS mimble_booktool mimble_worksheet)
# The test also runs the tool itself.
add_dependencies(worksheet_test mimble-book)
