# SPDX-FileCopyrightText: The Darara r Uvire developers
# SPDX-License-Identifier: GPL-3.0-or-later
mimble_test(players_test SOURCES players_test.cpp LINKS mimble_players)
# The test also starts the program itself.
add_dependencies(players_test mimble)
mimble_test(player_windows_test SOURCES player_windows_test.cpp LINKS mimble_app)
# mimble-book with --player NAME.
mimble_test(book_tool_players_test SOURCES book_tool_players_test.cpp LINKS mimble_booktool)
