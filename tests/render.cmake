# SPDX-FileCopyrightText: The Darara r Uvire developers
# SPDX-License-Identifier: GPL-3.0-or-later
mimble_test(render_test SOURCES render_test.cpp render_pixels.h render_rig.h LINKS mimble_render)
mimble_test(render_sprites_test SOURCES render_sprites_test.cpp render_rig.h LINKS mimble_render)
mimble_test(render_speech_test SOURCES render_speech_test.cpp speech_reference.h LINKS mimble_positions)
