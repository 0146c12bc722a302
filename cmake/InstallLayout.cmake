# SPDX-FileCopyrightText: The Darara r Uvire developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Where the installed files go. The package belongs to Debian's games section, so it
# follows the games layout: the commands in <prefix>/games, the program's own folder
# (the program, its wave files, the web viewer module) in lib/games/mimble, the sample
# book and the feedback page in share/games/mimble. The module's folder is not one the dynamic linker
# searches, so installing the package needs no ldconfig run.
include(GNUInstallDirs)
set(MIMBLE_BIN_DIR games)
set(MIMBLE_PROGRAM_DIR ${CMAKE_INSTALL_LIBDIR}/games/mimble)
set(MIMBLE_BOOK_DIR ${CMAKE_INSTALL_DATADIR}/games/mimble)
set(MIMBLE_FEEDBACK_DIR ${MIMBLE_BOOK_DIR}/feedback)
# The program finds the feedback page and the sample book from its own folder, wherever
# the tree lies.
file(RELATIVE_PATH MIMBLE_PROGRAM_TO_FEEDBACK /${MIMBLE_PROGRAM_DIR} /${MIMBLE_FEEDBACK_DIR})
file(RELATIVE_PATH MIMBLE_PROGRAM_TO_BOOK /${MIMBLE_PROGRAM_DIR} /${MIMBLE_BOOK_DIR})
set(MIMBLE_MAN_DIR ${CMAKE_INSTALL_MANDIR}/man6)
set(MIMBLE_DOC_DIR ${CMAKE_INSTALL_DATADIR}/doc/mimble)
