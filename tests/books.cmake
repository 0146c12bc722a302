# SPDX-FileCopyrightText: The Darara r Uvire developers
# SPDX-License-Identifier: GPL-3.0-or-later
mimble_test(bookfile_test SOURCES bookfile_test.cpp LINKS mimble_books)
mimble_test(positions_test SOURCES positions_test.cpp LINKS mimble_positions)
