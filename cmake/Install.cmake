# SPDX-FileCopyrightText: The Darara r Uvire developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Installation: the program and its companions in their own folder, a launcher on the
# path, the desktop entry, icons, AppStream metainfo, the sample book and the book tool.
# `cpack -G DEB` (or the `package` target) makes a Debian package of the same tree.
include(GNUInstallDirs)

set(MIMBLE_APP_ID example.darara_r_uvire.Mimble)
set(MIMBLE_PROGRAM_DIR ${CMAKE_INSTALL_LIBDIR}/mimble)
set(MIMBLE_BOOK_DIR ${CMAKE_INSTALL_DATADIR}/mimble)

install(TARGETS mimble RUNTIME DESTINATION ${MIMBLE_PROGRAM_DIR})
install(TARGETS mimble-book RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES data/boards.txt DESTINATION ${MIMBLE_BOOK_DIR})

# The launcher finds the program and the sample book relative to its own folder.
file(RELATIVE_PATH MIMBLE_BIN_TO_PROGRAM /${CMAKE_INSTALL_BINDIR} /${MIMBLE_PROGRAM_DIR})
file(RELATIVE_PATH MIMBLE_BIN_TO_DATA /${CMAKE_INSTALL_BINDIR} /${MIMBLE_BOOK_DIR})
configure_file(data/mimble-launcher.sh.in ${CMAKE_BINARY_DIR}/launcher/mimble @ONLY)
install(PROGRAMS ${CMAKE_BINARY_DIR}/launcher/mimble DESTINATION ${CMAKE_INSTALL_BINDIR})

install(FILES data/${MIMBLE_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES data/${MIMBLE_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES src/render/art/icon-program.svg
  DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps RENAME ${MIMBLE_APP_ID}.svg)
# The 24 x 24 picture is rendered from the same SVG when the artwork is built.
install(FILES ${PROJECT_BINARY_DIR}/src/render/art/icon-program.png
  DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/24x24/apps RENAME ${MIMBLE_APP_ID}.png)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME mimble)
set(CPACK_PACKAGE_VENDOR "Darara r Uvire")
set(CPACK_PACKAGE_CONTACT "Darara r Uvire <mimble@darara-r-uvire.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://www.darara-r-uvire.example/")
# Qt libraries come from the binaries' own links; the web engine's helper process is
# a separate program that no link names.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libqt6webenginecore6-bin")
include(CPack)
