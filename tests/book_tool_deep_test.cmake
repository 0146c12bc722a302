# SPDX-FileCopyrightText: The Darara r Uvire developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The sample's check with the engine takes most of a minute of a processor: one test per
# book (two for the long games of book 2), so that ctest spreads them.
mimble_test(book_tool_deep_test SOURCES book_tool_deep_test.cpp LINKS mimble_booktool COST 60
  CASES mates=mateClaims command=theCommand options=commandLineAndEngineFailures trick=theEngineFindsTheTrickThatFails
        "sample_book1=sampleIsSound:book 1" "sample_book2a=sampleIsSound:book 2, puzzles 1 to 10"
        "sample_book2b=sampleIsSound:book 2, puzzles 11 to 20" "sample_book3=sampleIsSound:book 3"
        "sample_book4=sampleIsSound:book 4" "sample_book5=sampleIsSound:book 5")
if(TARGET book_tool_deep_test)
  target_compile_definitions(book_tool_deep_test PRIVATE MIMBLE_FAKE_ENGINE="$<TARGET_FILE:fake_engine>")
  add_dependencies(book_tool_deep_test fake_engine)
endif()
