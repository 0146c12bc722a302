# SPDX-FileCopyrightText: The Darara r Uvire developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The course "First steps" without a window: its file and every level in it, a level
# being played, Black's answers, the stars file and the map of stages.
mimble_test(course_test SOURCES course_test.cpp support/CourseLevels.h LINKS mimble_course)
if(TARGET course_test)
  # Each level's goal is looked up in the compiled catalogues.
  add_dependencies(course_test mimble_app_lrelease)
  target_compile_definitions(course_test PRIVATE MIMBLE_COMPILED_CATALOGUES="${PROJECT_BINARY_DIR}/translations")
endif()
mimble_test(course_play_test SOURCES course_play_test.cpp support/CourseLevels.h LINKS mimble_course)
mimble_test(course_stars_test SOURCES course_stars_test.cpp support/CourseLevels.h LINKS mimble_course)
