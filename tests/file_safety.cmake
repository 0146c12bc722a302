# SPDX-FileCopyrightText: The Darara r Uvire developers
# SPDX-License-Identifier: GPL-3.0-or-later
mimble_test(file_safety_test SOURCES file_safety_test.cpp LINKS mimble_app)
