# SPDX-FileCopyrightText: The Darara r Uvire developers
# SPDX-License-Identifier: GPL-3.0-or-later
mimble_test(render_art_test SOURCES render_art_test.cpp LINKS mimble_render)
# The PNG pictures the build renders beside the embedded ones, and the SVG sources, to
# compare them with.
if(TARGET render_art_test)
  target_compile_definitions(render_art_test PRIVATE MIMBLE_ART_BUILD_DIR="${PROJECT_BINARY_DIR}/src/render/art"
                             MIMBLE_ART_SOURCE_DIR="${PROJECT_SOURCE_DIR}/src/render/art")
endif()
