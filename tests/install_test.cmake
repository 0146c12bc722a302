# SPDX-FileCopyrightText: The Darara r Uvire developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the whole build into a scratch root, starts the installed program, checks the
# package with lintian and the source tree with reuse.
add_test(NAME install_test
  COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/install_test.sh ${CMAKE_BINARY_DIR} ${PROJECT_SOURCE_DIR}
          ${MIMBLE_BIN_DIR} ${MIMBLE_PROGRAM_DIR} ${MIMBLE_BOOK_DIR} ${CMAKE_INSTALL_DATADIR}
          ${MIMBLE_MAN_DIR} ${MIMBLE_DOC_DIR})
set_tests_properties(install_test PROPERTIES TIMEOUT 600)
