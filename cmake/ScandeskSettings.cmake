# scandesk_copy_settings(TARGET name FILES file...)
# Copies a reader's side settings files from its settings/ folder to the
# programs' folder, where the readers look for them, and makes `name` the
# target that others depend on to have them there.
function(scandesk_copy_settings)
  cmake_parse_arguments(ARG "" "TARGET" "FILES" ${ARGN})
  set(copies)
  foreach(file ${ARG_FILES})
    set(source ${CMAKE_CURRENT_SOURCE_DIR}/settings/${file})
    set(copy ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/${file})
    add_custom_command(OUTPUT ${copy}
      COMMAND ${CMAKE_COMMAND} -E copy_if_different ${source} ${copy}
      DEPENDS ${source})
    list(APPEND copies ${copy})
  endforeach()
  add_custom_target(${ARG_TARGET} ALL DEPENDS ${copies})
endfunction()
