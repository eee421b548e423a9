# What `cmake --install` puts in place, and the Debian package CPack makes of
# it (`cpack -G DEB` in the build directory).
include(GNUInstallDirs)

set(installed_programs)
foreach(program vokta vokta-roster)
  if(TARGET ${program})
    install(TARGETS ${program} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
    list(APPEND installed_programs ${program})
  endif()
endforeach()
install(FILES ${PROJECT_SOURCE_DIR}/resources/VOKTA2_E.html DESTINATION ${CMAKE_INSTALL_DATADIR}/vokta)
install(FILES ${PROJECT_SOURCE_DIR}/resources/vokta.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
foreach(size 32 48)
  install(FILES ${PROJECT_SOURCE_DIR}/resources/icons/vokta-${size}.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps RENAME vokta.png)
endforeach()

if(VOKTA_BUILD_TESTS)
  find_program(DESKTOP_FILE_VALIDATE desktop-file-validate REQUIRED)
  add_test(NAME install.desktop_entry_is_valid
           COMMAND ${DESKTOP_FILE_VALIDATE} ${PROJECT_SOURCE_DIR}/resources/vokta.desktop)
  add_test(NAME install.puts_every_file_in_place
           COMMAND ${CMAKE_COMMAND} -DBUILD_DIR=${PROJECT_BINARY_DIR} "-DPROGRAMS=${installed_programs}"
                   -P ${PROJECT_SOURCE_DIR}/cmake/CheckInstall.cmake)
endif()

set(VOKTA_MAINTAINER "Vokta developers <vokta@example.org>" CACHE STRING "Maintainer named in the Debian package")
set(CPACK_PACKAGE_NAME vokta)
set(CPACK_PACKAGE_VENDOR "Vokta developers")
set(CPACK_PACKAGE_CONTACT ${VOKTA_MAINTAINER})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "editor for a strategy game's warlord roster (busyo.bin)")
string(CONCAT CPACK_PACKAGE_DESCRIPTION
       "Vokta opens the warlord roster busyo.bin of a Japanese historical strategy\n"
       "game's saved data, lists its 842 warlords by name, shows and checks seven\n"
       "attributes of each (age, stipend, loyalty, military and domestic ability,\n"
       "soldiers, firearms) and writes the file back, keeping a backup copy busyo.BAK\n"
       "beside it. The interface is Japanese.")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# dpkg-shlibdeps names the packages of the libraries the programs link
# (libfltk1.3, libfltk-images1.3, the C and C++ runtimes, X11) with their
# versions; the Japanese fonts the windows draw with are named here.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-ipafont-gothic")
include(CPack)
