# SPDX-FileCopyrightText: The Darara r Uvire developers
# SPDX-License-Identifier: GPL-3.0-or-later
mimble_test(songs_test SOURCES songs_test.cpp LINKS songsynth_lib)
