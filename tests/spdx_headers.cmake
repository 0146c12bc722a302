# SPDX-FileCopyrightText: The Darara r Uvire developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The script that adds the SPDX lines to source files, on a scratch repository.
add_test(NAME spdx_headers_test
  COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/spdx_headers_test.sh ${PROJECT_SOURCE_DIR})
