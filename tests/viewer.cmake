# SPDX-FileCopyrightText: The Darara r Uvire developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Drives the web viewer module through the program's own loader; the module is looked
# for beside this test program, which lands in the same folder as the program.
mimble_test(viewer_test SOURCES viewer_test.cpp viewer_server.h LINKS mimble_app Qt6::WebEngineWidgets Qt6::Network)
