# SPDX-FileCopyrightText: The Darara r Uvire developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Files that two programs may change: the lock beside them, and marks written by several
# programs at once.
mimble_test(file_lock_test SOURCES file_lock_test.cpp LINKS mimble_books)

# The play window's mark writer as a program of its own, for the stress test.
add_executable(mark_writer mark_writer.cpp)
target_link_libraries(mark_writer PRIVATE mimble_books)
mimble_warnings(mark_writer)
mimble_test(marks_stress_test SOURCES marks_stress_test.cpp LINKS mimble_books)
if(TARGET marks_stress_test)
  target_compile_definitions(marks_stress_test PRIVATE MIMBLE_MARK_WRITER="$<TARGET_FILE:mark_writer>"
                             MIMBLE_BOOK_TOOL="$<TARGET_FILE:mimble-book>")
  add_dependencies(marks_stress_test mark_writer mimble-book)
endif()
