# SPDX-FileCopyrightText: The Darara r Uvire developers
# SPDX-License-Identifier: GPL-3.0-or-later
mimble_test(players_test SOURCES players_test.cpp LINKS mimble_players)
# The test also starts the program itself.
add_dependencies(players_test mimble)
mimble_test(player_windows_test SOURCES player_windows_test.cpp LINKS mimble_app)
# mimble-book with --player NAME.
mimble_test(book_tool_players_test SOURCES book_tool_players_test.cpp LINKS mimble_booktool)
# Two players on a desktop of their own (Xvfb, metacity), as tests/desktop.cmake.
find_package(X11 REQUIRED)
mimble_test(players_desktop_test SOURCES players_desktop_test.cpp support/Desktop.h support/XScreen.h
            support/XScreen.cpp LINKS mimble_rules Qt6::Gui X11::X11)
if(TARGET players_desktop_test)
  add_dependencies(players_desktop_test mimble)
  set_tests_properties(players_desktop_test PROPERTIES TIMEOUT 300)
endif()
