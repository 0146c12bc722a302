# SPDX-FileCopyrightText: The Darara r Uvire developers
# SPDX-License-Identifier: GPL-3.0-or-later
mimble_test(glide_test SOURCES glide_test.cpp glide_rig.h render_rig.h render_pixels.h speech_reference.h LINKS mimble_render)
