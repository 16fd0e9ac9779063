# Copies the help documents into the help folder beside the executables.
set(MEMBRIX_HELP_OUT ${CMAKE_BINARY_DIR}/bin/help)
file(GLOB MEMBRIX_HELP_FILES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/help/*)
set(MEMBRIX_HELP_OUTPUTS)
foreach(f ${MEMBRIX_HELP_FILES})
  get_filename_component(name ${f} NAME)
  add_custom_command(OUTPUT "${MEMBRIX_HELP_OUT}/${name}"
                     COMMAND ${CMAKE_COMMAND} -E make_directory ${MEMBRIX_HELP_OUT}
                     COMMAND ${CMAKE_COMMAND} -E copy_if_different "${f}"
                             "${MEMBRIX_HELP_OUT}/${name}"
                     DEPENDS "${f}")
  list(APPEND MEMBRIX_HELP_OUTPUTS "${MEMBRIX_HELP_OUT}/${name}")
endforeach()
add_custom_target(membrix_help ALL DEPENDS ${MEMBRIX_HELP_OUTPUTS})
