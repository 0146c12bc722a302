# SPDX-FileCopyrightText: The Darara r Uvire developers
# SPDX-License-Identifier: GPL-3.0-or-later
mimble_test(mainwindow_test SOURCES mainwindow_test.cpp LINKS mimble_app)
mimble_test(puzzleplay_test SOURCES puzzleplay_test.cpp speech_reference.h LINKS mimble_app)
