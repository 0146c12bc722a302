# SPDX-FileCopyrightText: The Darara r Uvire developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The longest program of the suite: one ctest test per book, started first, so that the
# two halves and the rest of the suite share the processors.
mimble_test(monkey_test SOURCES monkey_test.cpp LINKS mimble_app COST 1000
  CASES "sample_book=randomPresses:sample book" "all_done_book=randomPresses:all-done book")
