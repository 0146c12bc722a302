# SPDX-FileCopyrightText: The Darara r Uvire developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The desktop tests: the real program under an X server and a window manager of their
# own (Xvfb, metacity), driven with xdotool and watched through Xlib.
find_package(X11 REQUIRED)
mimble_test(desktop_test SOURCES desktop_test.cpp support/Desktop.h support/XScreen.h support/XScreen.cpp
            viewer_server.h LINKS Qt6::Gui Qt6::Network X11::X11)
if(TARGET desktop_test)
  add_dependencies(desktop_test mimble mimble_viewer)
  set_tests_properties(desktop_test PROPERTIES TIMEOUT 300)
endif()
