# SPDX-FileCopyrightText: The Darara r Uvire developers
# SPDX-License-Identifier: GPL-3.0-or-later
mimble_test(sound_player_test SOURCES sound_player_test.cpp LINKS mimble_sound_output)
