# SPDX-FileCopyrightText: The Darara r Uvire developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Installation: the program and its companions in their own folder, a launcher on the
# path, the desktop entry, icons, AppStream metainfo, the sample book, the book tool,
# their manual pages, the copyright file and the changelog (folders: InstallLayout.cmake);
# the feedback page is installed by FeedbackPage.cmake.
# `cpack -G DEB` (or the `package` target) makes a Debian package of the same tree.
set(MIMBLE_APP_ID org.example.darara_r_uvire.mimble)

install(TARGETS mimble RUNTIME DESTINATION ${MIMBLE_PROGRAM_DIR})
install(TARGETS mimble-book RUNTIME DESTINATION ${MIMBLE_BIN_DIR})
install(FILES data/boards.txt DESTINATION ${MIMBLE_BOOK_DIR})
# The course "First steps" is built into the program; the installed copy is the one it
# reads, so that a parent or teacher can read and change it (src/course/Course.h).
install(FILES data/course.txt DESTINATION ${MIMBLE_BOOK_DIR})
# The sample is also the first book on the shelf, where the system's data folders are.
install(FILES data/boards.txt DESTINATION ${CMAKE_INSTALL_DATADIR}/mimble/books RENAME sample.txt)
# A new player gets a copy of the sample book; in the build tree it lies beside the program.
configure_file(data/boards.txt ${MIMBLE_RUNTIME_DIR}/sample/boards.txt COPYONLY)

# The launcher finds the program and the sample book relative to its own folder.
file(RELATIVE_PATH MIMBLE_BIN_TO_PROGRAM /${MIMBLE_BIN_DIR} /${MIMBLE_PROGRAM_DIR})
file(RELATIVE_PATH MIMBLE_BIN_TO_DATA /${MIMBLE_BIN_DIR} /${MIMBLE_BOOK_DIR})
set(MIMBLE_LAUNCHER ${CMAKE_BINARY_DIR}/launcher/mimble)
configure_file(data/mimble-launcher.sh.in ${MIMBLE_LAUNCHER} @ONLY
  FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
install(PROGRAMS ${MIMBLE_LAUNCHER} DESTINATION ${MIMBLE_BIN_DIR})

install(FILES data/${MIMBLE_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES data/${MIMBLE_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES src/render/art/icon-program.svg
  DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps RENAME ${MIMBLE_APP_ID}.svg)
# The 24 x 24 picture is rendered from the same SVG when the artwork is built.
install(FILES ${PROJECT_BINARY_DIR}/src/render/art/icon-program.png
  DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/24x24/apps RENAME ${MIMBLE_APP_ID}.png)

# The copyright file is made from .reuse/dep5 and LICENSES/, the licence information
# that `reuse lint` checks; the changelog is compressed as Debian wants it.
set(docs ${CMAKE_BINARY_DIR}/package-docs)
file(GLOB license_texts CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/LICENSES/*.txt)
add_custom_command(OUTPUT ${docs}/copyright ${docs}/changelog.gz
  COMMAND ${CMAKE_COMMAND} -E make_directory ${docs}
  COMMAND sh -c "scripts/make-copyright . > '${docs}/copyright.new' && mv '${docs}/copyright.new' '${docs}/copyright'"
  COMMAND sh -c "gzip -9n < data/changelog > '${docs}/changelog.gz'"
  WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
  DEPENDS .reuse/dep5 ${license_texts} data/changelog scripts/make-copyright
  COMMENT "Making the copyright file and the changelog"
  VERBATIM)
set(package_docs ${docs}/copyright ${docs}/changelog.gz)
install(FILES ${package_docs} DESTINATION ${MIMBLE_DOC_DIR})

# Manual pages from the commands' own --help (help2man); without help2man there are none.
find_program(HELP2MAN help2man)
if(HELP2MAN)
  set(make_page ${PROJECT_SOURCE_DIR}/scripts/make-manpage)
  add_custom_command(OUTPUT ${docs}/mimble.6.gz
    COMMAND ${make_page} ${docs}/mimble.6.gz ${MIMBLE_LAUNCHER} ${PROJECT_VERSION}
            "chess puzzles and music shows for children" mimble-book
    DEPENDS ${MIMBLE_LAUNCHER} ${make_page}
    COMMENT "Making the manual page of mimble"
    VERBATIM)
  add_custom_command(OUTPUT ${docs}/mimble-book.6.gz
    COMMAND ${make_page} ${docs}/mimble-book.6.gz $<TARGET_FILE:mimble-book> ${PROJECT_VERSION}
            "make, check and mark the puzzle books of Mimble and Chess" mimble
            check show import export mark sheet report shelf
    DEPENDS mimble-book ${make_page}
    COMMENT "Making the manual page of mimble-book"
    VERBATIM)
  install(FILES ${docs}/mimble.6.gz ${docs}/mimble-book.6.gz DESTINATION ${MIMBLE_MAN_DIR})
  list(APPEND package_docs ${docs}/mimble.6.gz ${docs}/mimble-book.6.gz)
else()
  message(WARNING "help2man was not found: no manual pages (scripts/install-deps installs it)")
endif()
add_custom_target(package-docs ALL DEPENDS ${package_docs})

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME mimble)
set(CPACK_PACKAGE_VENDOR "Darara r Uvire")
set(CPACK_PACKAGE_CONTACT "Darara r Uvire <mimble@darara-r-uvire.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
# The extended description, for the parents who choose the package. CPack writes an
# apostrophe in it as "&apos;", so the text has none.
set(CPACK_PACKAGE_DESCRIPTION_FILE ${PROJECT_SOURCE_DIR}/data/package-description.txt)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://www.darara-r-uvire.example/")
# Qt libraries come from the binaries' own links; the web engine's helper process is
# a separate program that no link names.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libqt6webenginecore6-bin")
# The speech library comes from the links too; without an engine plugin the play
# window is silent, so the voices are recommended rather than required: the offline
# English one, and speech-dispatcher with eSpeak NG's voices for the other languages.
# Qt's own catalogues name the standard buttons in the user's language.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS
  "qt6-speech-flite-plugin, qt6-speech-speechd-plugin, speech-dispatcher-espeak-ng, qt6-translations-l10n")
# "&System Info..." starts the desktop's own system information program, the first of
# these that is installed (the list is in src/windows/SystemInfo.cpp). The chess engine
# weighs puzzles for "mimble-book check --engine" (src/engine/EngineLocation.cpp).
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "kinfocenter | gnome-control-center | hardinfo | cpu-x, stockfish")
include(CPack)
