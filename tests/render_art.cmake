# SPDX-FileCopyrightText: The Darara r Uvire developers
# SPDX-License-Identifier: GPL-3.0-or-later
mimble_test(render_art_test SOURCES render_art_test.cpp LINKS mimble_render)
