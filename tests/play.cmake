# SPDX-FileCopyrightText: The Darara r Uvire developers
# SPDX-License-Identifier: GPL-3.0-or-later
mimble_test(play_session_test SOURCES play_session_test.cpp LINKS mimble_play)
mimble_test(play_window_test SOURCES play_window_test.cpp LINKS mimble_app)
mimble_test(play_sample_test SOURCES play_sample_test.cpp LINKS mimble_app)
mimble_test(play_speech_test SOURCES play_speech_test.cpp LINKS mimble_app)
mimble_test(play_learning_test SOURCES play_learning_test.cpp LINKS mimble_app)
mimble_test(play_print_test SOURCES play_print_test.cpp LINKS mimble_app)
mimble_test(play_hands_test SOURCES play_hands_test.cpp LINKS mimble_app)
