# What `cmake --install` puts in place. Each installed file belongs to the
# component named after its program: vokta, the window, and vokta-roster,
# the command line. The Debian source package (debian/) installs each
# component into its own binary package, and adds the copyright file and
# the changelog itself.
set(packaging ${PROJECT_SOURCE_DIR}/resources/packaging)
set(staged ${PROJECT_BINARY_DIR}/packaging)
set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

# Each program: where it goes, and the section of its manual page.
set(VOKTA_COMPONENTS)
if(TARGET vokta)
  list(APPEND VOKTA_COMPONENTS vokta)
  set(vokta_bindir ${VOKTA_INSTALL_GAMESDIR})
  set(vokta_section 6)
endif()
list(APPEND VOKTA_COMPONENTS vokta-roster)
set(vokta-roster_bindir ${CMAKE_INSTALL_BINDIR})
set(vokta-roster_section 1)

# The Debian changelog, in a tree that has one (the upstream tarball has
# none), names the version with its Debian revision; a release without its
# entry is refused.
if(EXISTS ${PROJECT_SOURCE_DIR}/debian/changelog)
  file(STRINGS ${PROJECT_SOURCE_DIR}/debian/changelog changelog_head LIMIT_COUNT 1)
  if(NOT changelog_head MATCHES "^vokta \\(${PROJECT_VERSION}-[0-9]+\\) ")
    message(FATAL_ERROR "debian/changelog has no entry for ${PROJECT_VERSION} at its top")
  endif()
endif()

# Manual pages are installed compressed, as gzip -n writes them: without a
# name or time stamp. The manual page of vokta-roster is checked against
# the built program's --help first.
find_program(GZIP gzip REQUIRED)
set(compressed)
foreach(program ${VOKTA_COMPONENTS})
  set(page ${staged}/${program}.${${program}_section})
  configure_file(${packaging}/${program}.${${program}_section}.in ${page} @ONLY)
  set(check)
  if(program STREQUAL "vokta-roster")
    set(check COMMAND ${CMAKE_COMMAND} -DPROGRAM=$<TARGET_FILE:${program}> -DMANUAL=${page}
                      -P ${PROJECT_SOURCE_DIR}/cmake/CheckManualPage.cmake)
  endif()
  add_custom_command(OUTPUT ${page}.gz ${check}
                     COMMAND ${GZIP} -9nkf ${page}
                     COMMAND ${CMAKE_COMMAND} -E touch ${page}.gz  # gzip gave it the page's older time
                     DEPENDS ${page} ${program} ${PROJECT_SOURCE_DIR}/cmake/CheckManualPage.cmake VERBATIM)
  list(APPEND compressed ${page}.gz)
  install(TARGETS ${program} RUNTIME DESTINATION ${${program}_bindir} COMPONENT ${program})
  install(FILES ${page}.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man${${program}_section} COMPONENT ${program})
endforeach()
add_custom_target(vokta_compressed_documents ALL DEPENDS ${compressed})

if(TARGET vokta)
  install(FILES ${VOKTA_HELP_DOCUMENTS} DESTINATION ${VOKTA_INSTALL_DATADIR} COMPONENT vokta)
  install(FILES ${packaging}/vokta.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications COMPONENT vokta)
  # The roster's file type, which the desktop entry opens.
  install(FILES ${packaging}/vokta.mime.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages RENAME vokta.xml
          COMPONENT vokta)
  configure_file(${packaging}/vokta.metainfo.xml.in ${staged}/vokta.metainfo.xml @ONLY)
  install(FILES ${staged}/vokta.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo
          COMPONENT vokta)
  if(TARGET vokta_atk)
    install(TARGETS vokta_atk LIBRARY DESTINATION ${VOKTA_INSTALL_PLUGINDIR} COMPONENT vokta)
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
  get_target_property(vokta_dir vokta BINARY_DIR)
  foreach(document ${VOKTA_HELP_DOCUMENTS})
    get_filename_component(name ${document} NAME)
    configure_file(${document} ${vokta_dir}/${VOKTA_DATA_FROM_BINDIR}/${name} COPYONLY)
  endforeach()
endif()
