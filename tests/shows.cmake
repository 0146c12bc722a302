# SPDX-FileCopyrightText: The Darara r Uvire developers
# SPDX-License-Identifier: GPL-3.0-or-later
mimble_test(shows_test SOURCES shows_test.cpp LINKS mimble_app)
