# What `cmake --install` puts in place, and the two Debian packages CPack
# makes of it (`cpack -G DEB` in the build directory): vokta, the window, and
# vokta-roster, the command line. Each installed file belongs to the
# component named after its package and program.
set(packaging ${PROJECT_SOURCE_DIR}/resources/packaging)
set(staged ${PROJECT_BINARY_DIR}/packaging)
set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

set(VOKTA_COMPONENTS)
foreach(program vokta vokta-roster)
  if(TARGET ${program})
    list(APPEND VOKTA_COMPONENTS ${program})
  endif()
endforeach()

# The changelog names the version; a release without its entry is refused.
file(STRINGS ${packaging}/changelog changelog_head LIMIT_COUNT 1)
if(NOT changelog_head MATCHES "^vokta \\(${PROJECT_VERSION}\\) ")
  message(FATAL_ERROR "resources/packaging/changelog has no entry for ${PROJECT_VERSION} at its top")
endif()

# Manual pages and the changelog are installed compressed, as gzip -n
# writes them: without a name or time stamp. The manual page of
# vokta-roster is checked against the built program's --help first.
find_program(GZIP gzip REQUIRED)
configure_file(${packaging}/changelog ${staged}/changelog COPYONLY)
set(compressed ${staged}/changelog.gz)
add_custom_command(OUTPUT ${staged}/changelog.gz
                   COMMAND ${GZIP} -9nkf ${staged}/changelog
                   DEPENDS ${staged}/changelog VERBATIM)
foreach(program ${VOKTA_COMPONENTS})
  set(page ${staged}/${program}.6)
  configure_file(${packaging}/${program}.6.in ${page} @ONLY)
  set(check)
  if(program STREQUAL "vokta-roster")
    set(check COMMAND ${CMAKE_COMMAND} -DPROGRAM=$<TARGET_FILE:${program}> -DMANUAL=${page}
                      -P ${PROJECT_SOURCE_DIR}/cmake/CheckManualPage.cmake)
  endif()
  add_custom_command(OUTPUT ${page}.gz ${check}
                     COMMAND ${GZIP} -9nkf ${page}
                     DEPENDS ${page} ${program} ${PROJECT_SOURCE_DIR}/cmake/CheckManualPage.cmake VERBATIM)
  list(APPEND compressed ${page}.gz)
endforeach()
add_custom_target(vokta_compressed_documents ALL DEPENDS ${compressed})

# A stripped install (CPack's) also drops the compiler's notes from the
# installed file (a path below the prefix), as Debian's own packages do.
function(vokta_strip_notes file component)
  install(CODE "if(CMAKE_INSTALL_DO_STRIP)
                  execute_process(COMMAND \"${CMAKE_STRIP}\" --remove-section=.comment --remove-section=.note
                                  \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${file}\"
                                  COMMAND_ERROR_IS_FATAL ANY)
                endif()"
          COMPONENT ${component})
endfunction()

foreach(program ${VOKTA_COMPONENTS})
  install(TARGETS ${program} RUNTIME DESTINATION ${VOKTA_INSTALL_BINDIR} COMPONENT ${program})
  vokta_strip_notes(${VOKTA_INSTALL_BINDIR}/${program} ${program})
  install(FILES ${staged}/${program}.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6 COMPONENT ${program})
  install(FILES ${packaging}/copyright ${staged}/changelog.gz
          DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/${program} COMPONENT ${program})
endforeach()

if(TARGET vokta)
  install(FILES ${PROJECT_SOURCE_DIR}/resources/VOKTA2_E.html DESTINATION ${VOKTA_INSTALL_DATADIR} COMPONENT vokta)
  install(FILES ${packaging}/vokta.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications COMPONENT vokta)
  configure_file(${packaging}/org.example.vokta.metainfo.xml.in ${staged}/org.example.vokta.metainfo.xml @ONLY)
  install(FILES ${staged}/org.example.vokta.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo
          COMPONENT vokta)
  if(TARGET vokta_atk)
    install(TARGETS vokta_atk LIBRARY DESTINATION ${VOKTA_INSTALL_PLUGINDIR} COMPONENT vokta)
    vokta_strip_notes(${VOKTA_INSTALL_PLUGINDIR}/$<TARGET_FILE_NAME:vokta_atk> vokta)
  endif()
  # Every size resources/make_pictures.py draws.
  file(GLOB icons ${PROJECT_SOURCE_DIR}/resources/icons/vokta-*.png)
  foreach(icon ${icons})
    string(REGEX REPLACE ".*/vokta-([0-9]+)\\.png$" "\\1" size ${icon})
    install(FILES ${icon} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps RENAME vokta.png
            COMPONENT vokta)
  endforeach()
  # The built vokta finds the help document where the installed one does,
  # relative to its own directory.
  add_custom_target(vokta_help_beside_build ALL
                    COMMAND ${CMAKE_COMMAND} -E make_directory $<TARGET_FILE_DIR:vokta>/${VOKTA_DATA_FROM_BINDIR}
                    COMMAND ${CMAKE_COMMAND} -E copy_if_different ${PROJECT_SOURCE_DIR}/resources/VOKTA2_E.html
                            $<TARGET_FILE_DIR:vokta>/${VOKTA_DATA_FROM_BINDIR}/VOKTA2_E.html
                    VERBATIM)
endif()

include(cmake/Package.cmake)
