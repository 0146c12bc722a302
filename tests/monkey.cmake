# SPDX-FileCopyrightText: The Darara r Uvire developers
# SPDX-License-Identifier: GPL-3.0-or-later
mimble_test(monkey_test SOURCES monkey_test.cpp LINKS mimble_app)
