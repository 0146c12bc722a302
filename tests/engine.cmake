# SPDX-FileCopyrightText: The Darara r Uvire developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The engine client talks to a scripted fake engine, built here, and to the real one
# where it is installed.
add_executable(fake_engine fake_engine.cpp)
mimble_warnings(fake_engine)
mimble_test(engine_test SOURCES engine_test.cpp LINKS mimble_engine)
if(TARGET engine_test)
  target_compile_definitions(engine_test PRIVATE MIMBLE_FAKE_ENGINE="$<TARGET_FILE:fake_engine>")
  add_dependencies(engine_test fake_engine)
endif()
