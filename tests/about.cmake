# SPDX-FileCopyrightText: The Darara r Uvire developers
# SPDX-License-Identifier: GPL-3.0-or-later
mimble_test(about_test SOURCES about_test.cpp LINKS mimble_windows)
