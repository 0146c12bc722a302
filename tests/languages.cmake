# SPDX-FileCopyrightText: The Darara r Uvire developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The program in other languages: the choice of language and voice, the catalogues
# themselves, the described English texts, and every window's words in every language.
mimble_test(language_test SOURCES language_test.cpp LINKS mimble_app)

# The catalogues against the sources, through the same lupdate that `make translations` runs.
set(translated_sources_list ${CMAKE_CURRENT_BINARY_DIR}/translated-sources.txt)
file(GENERATE OUTPUT ${translated_sources_list} CONTENT "$<JOIN:${MIMBLE_TRANSLATED_SOURCES},\n>\n")
mimble_test(catalogues_test SOURCES catalogues_test.cpp LINKS Qt6::Core)
if(TARGET catalogues_test)
  target_compile_definitions(catalogues_test PRIVATE
    MIMBLE_CATALOGUES="${PROJECT_SOURCE_DIR}/translations"
    MIMBLE_SOURCES="${PROJECT_SOURCE_DIR}/src"
    MIMBLE_LUPDATE="$<TARGET_FILE:Qt6::lupdate>"
    MIMBLE_TRANSLATED_SOURCES="${translated_sources_list}")
endif()

# Every window in every language, offscreen, at scales 1 and 2; one program for all.
mimble_test(language_windows_test SOURCES language_windows_test.cpp LINKS mimble_app
  CASES scale1=wordsOfEveryWindow scale2=wordsOfEveryWindow)
if(TARGET language_windows_test)
  target_compile_definitions(language_windows_test PRIVATE MIMBLE_CATALOGUES="${PROJECT_SOURCE_DIR}/translations")
  set_property(TEST language_windows_test_scale2 APPEND PROPERTY ENVIRONMENT QT_SCALE_FACTOR=2)
endif()

# The described English texts under the C locale, with catalogues asked for in LANGUAGE.
mimble_test(described_texts_test SOURCES described_texts_test.cpp LINKS mimble_app)
if(TARGET described_texts_test)
  set_property(TEST described_texts_test APPEND PROPERTY ENVIRONMENT LANG=C LANGUAGE=de:fr LC_ALL= LC_MESSAGES=)
endif()
