# SPDX-FileCopyrightText: The Darara r Uvire developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the whole build into a scratch root and starts the installed program.
add_test(NAME install_test
  COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/install_test.sh ${CMAKE_BINARY_DIR} ${PROJECT_SOURCE_DIR}
          ${CMAKE_INSTALL_BINDIR} ${CMAKE_INSTALL_LIBDIR} ${CMAKE_INSTALL_DATADIR})
set_tests_properties(install_test PROPERTIES TIMEOUT 300)
