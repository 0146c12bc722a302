# SPDX-FileCopyrightText: The Darara r Uvire developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The feedback page for parents (src/windows/FeedbackPage.h): its templates, the English one
# and one for each language (DaveroZarar.de.htm), and the pictures they show, rendered from
# our artwork. Installed read-only with the program's shared data;
# in the build tree they are copied beside the program into feedback/, where the program
# looks when it is not installed.
file(GLOB feedback_files CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/data/feedback/DaveroZarar*.htm)
list(APPEND feedback_files ${PROJECT_SOURCE_DIR}/src/play/art/knight.svg)
foreach(name about button-setup-song button-piece-dance button-happy-cats button-play button-quit)
  list(APPEND feedback_files ${PROJECT_BINARY_DIR}/src/render/art/${name}.png
                             ${PROJECT_BINARY_DIR}/src/render/art/${name}@2x.png)
endforeach()

set(feedback_build_dir ${MIMBLE_RUNTIME_DIR}/feedback)
set(feedback_copies "")
foreach(file ${feedback_files})
  get_filename_component(name ${file} NAME)
  list(APPEND feedback_copies ${feedback_build_dir}/${name})
endforeach()
add_custom_command(OUTPUT ${feedback_copies}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${feedback_build_dir}
  COMMAND ${CMAKE_COMMAND} -E copy_if_different ${feedback_files} ${feedback_build_dir}
  DEPENDS ${feedback_files}
  COMMENT "Copying the feedback page beside the program"
  VERBATIM)
add_custom_target(feedback_page ALL DEPENDS ${feedback_copies})
add_dependencies(feedback_page mimble_render)  # renders the pictures
add_dependencies(mimble feedback_page)

install(FILES ${feedback_files} DESTINATION ${MIMBLE_FEEDBACK_DIR})
