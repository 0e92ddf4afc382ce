# Where an installed system keeps its parts (cmake --install, and the
# Debian package built from it by cmake/Package.cmake):
#   lib/scandesk/        the programs, the reader and component libraries
#                        (found beside each other through RUNPATH $ORIGIN)
#                        and the side settings files, which the readers look
#                        for beside the program that loads them
#   bin/                 links to scandesk, cardread and
#                        scandesk-register-engines
#   share/man/man1/      their manual pages
#   share/doc/scandesk/  the README, the fault list, cardread's JSON schema
#   share/scandesk/samples/  the sample card scans
# Developer tools (benchmarks, card generator, tests) are not installed.
set(SCANDESK_INSTALL_DIR lib/scandesk)

set(scandesk_installed_targets
  scandesk cardread scandesk-register-engines sprint ReadIris
  CitizenCardU DriveCardU CardLicenceU ChipCardU TEXTMILL Plumblineu scandesk_platform
  KrvImageU PageTextU krvImageAnalysis ZoneProbeU)
foreach(target ${scandesk_installed_targets})
  if(TARGET ${target})
    install(TARGETS ${target}
      RUNTIME DESTINATION ${SCANDESK_INSTALL_DIR}
      LIBRARY DESTINATION ${SCANDESK_INSTALL_DIR})
  endif()
endforeach()

install(DIRECTORY readers/citizencard/settings/ readers/drivecard/settings/ readers/cardlicence/settings/ readers/chipcard/settings/
  DESTINATION ${SCANDESK_INSTALL_DIR} FILES_MATCHING PATTERN "*.ini")

# The programs find their folder through /proc/self/exe, which names the
# link's target: the links change nothing of where they look.
foreach(program scandesk cardread scandesk-register-engines)
  if(TARGET ${program})
    install(CODE "
      set(bin \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/bin\")
      file(MAKE_DIRECTORY \"\${bin}\")
      file(CREATE_LINK ../${SCANDESK_INSTALL_DIR}/${program} \"\${bin}/${program}\" SYMBOLIC)
      message(STATUS \"Installing: \${bin}/${program} -> ../${SCANDESK_INSTALL_DIR}/${program}\")")
  endif()
endforeach()

# Manual pages, compressed as Debian keeps them.
find_program(GZIP_PROGRAM gzip REQUIRED)
set(scandesk_man_pages)
foreach(page scandesk.1 cardread.1 scandesk-register-engines.1)
  set(compressed ${CMAKE_BINARY_DIR}/man/${page}.gz)
  add_custom_command(OUTPUT ${compressed}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/man
    COMMAND ${GZIP_PROGRAM} -9 -n -c ${CMAKE_SOURCE_DIR}/man/${page} > ${compressed}
    DEPENDS ${CMAKE_SOURCE_DIR}/man/${page})
  list(APPEND scandesk_man_pages ${compressed})
endforeach()
add_custom_target(man_pages ALL DEPENDS ${scandesk_man_pages})
install(FILES ${scandesk_man_pages} DESTINATION share/man/man1)

install(FILES README.md THIRD_PARTY.md docs/faults.md docs/cardread-json.md docs/cardread.schema.json
  DESTINATION share/doc/scandesk)
install(FILES samples/README.md samples/kimlik-F.png samples/kimlik-B.png samples/ehliyet-F.png
  samples/ehliyet-B.png DESTINATION share/scandesk/samples)
