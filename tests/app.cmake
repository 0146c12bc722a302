# SPDX-FileCopyrightText: The Darara r Uvire developers
# SPDX-License-Identifier: GPL-3.0-or-later
mimble_test(mainwindow_test SOURCES mainwindow_test.cpp LINKS mimble_app)
# Away from the program's folder, so that it finds no web viewer module beside it.
set_target_properties(mainwindow_test PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}/without-viewer)
mimble_test(puzzleplay_test SOURCES puzzleplay_test.cpp speech_reference.h LINKS mimble_app)
# Three offscreen screens of device pixel ratios 2, 1.5 and 1.
mimble_test(screen_ratio_test SOURCES screen_ratio_test.cpp render_rig.h LINKS mimble_app)
if(TARGET screen_ratio_test)
  set_tests_properties(screen_ratio_test PROPERTIES ENVIRONMENT
    "QT_QPA_PLATFORM=offscreen:configfile=${CMAKE_CURRENT_SOURCE_DIR}/fixtures/screens-of-three-ratios.json;QT_ASSUME_STDERR_HAS_CONSOLE=1")
endif()
