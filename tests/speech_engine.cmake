# SPDX-FileCopyrightText: The Darara r Uvire developers
# SPDX-License-Identifier: GPL-3.0-or-later
mimble_test(speech_engine_test SOURCES speech_engine_test.cpp LINKS mimble_app mimble_sound_output)
