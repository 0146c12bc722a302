# SPDX-FileCopyrightText: The Darara r Uvire developers
# SPDX-License-Identifier: GPL-3.0-or-later
mimble_test(dance_test SOURCES dance_test.cpp glide_rig.h render_rig.h LINKS mimble_render)
