# SPDX-FileCopyrightText: The Darara r Uvire developers
# SPDX-License-Identifier: GPL-3.0-or-later
mimble_test(platform_test SOURCES platform_test.cpp LINKS mimble_platform)
mimble_test(surface_test SOURCES surface_test.cpp LINKS mimble_platform)
