# SPDX-FileCopyrightText: The Darara r Uvire developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The feedback page: made from its template, and shown by the viewer module, which is
# looked for beside this test program as beside the program.
mimble_test(feedback_page_test SOURCES feedback_page_test.cpp LINKS mimble_app Qt6::WebEngineWidgets)
if(TARGET feedback_page_test)
  add_dependencies(feedback_page_test feedback_page)
endif()
