# The Debian packages, one for each install component, from one CPack run:
#   vokta         the window (FLTK, X11, the Japanese fonts)
#   vokta-roster  the command line (the C and C++ runtimes only)
set(VOKTA_MAINTAINER "Vokta developers <vokta@example.org>" CACHE STRING "Maintainer named in the Debian packages")
set(CPACK_PACKAGE_NAME vokta)
set(CPACK_PACKAGE_VENDOR "Vokta developers")
set(CPACK_PACKAGE_CONTACT ${VOKTA_MAINTAINER})
set(CPACK_STRIP_FILES ON)
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_ALL ${VOKTA_COMPONENTS})
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SOURCE vokta)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# dpkg-shlibdeps names the packages of the libraries each program links,
# with their versions; the fonts the windows draw with are named here: the
# IPA gothic faces, or another Japanese gothic face in their place (the
# windows take the face fontconfig finds for Japanese where the IPA faces
# are missing).
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)

set(CPACK_DEBIAN_VOKTA_PACKAGE_NAME vokta)
set(CPACK_DEBIAN_VOKTA_PACKAGE_DEPENDS "fonts-ipafont-gothic | fonts-japanese-gothic")
set(CPACK_DEBIAN_VOKTA_PACKAGE_SUGGESTS vokta-roster)
string(CONCAT CPACK_DEBIAN_VOKTA_DESCRIPTION
       "editor for a strategy game's warlord roster (busyo.bin)\n"
       "Vokta opens the warlord roster busyo.bin of a Japanese historical strategy\n"
       "game's saved data, lists its 842 warlords by name, shows and checks seven\n"
       "attributes of each (age, stipend, loyalty, military and domestic ability,\n"
       "soldiers, firearms) and writes the file back, keeping a backup copy busyo.BAK\n"
       "beside it. The interface is Japanese.\n"
       "\n"
       "The command-line tool for the same roster is in vokta-roster.")

set(CPACK_DEBIAN_VOKTA-ROSTER_PACKAGE_NAME vokta-roster)
string(CONCAT CPACK_DEBIAN_VOKTA-ROSTER_DESCRIPTION
       "command-line editor for a strategy game's warlord roster (busyo.bin)\n"
       "vokta-roster lists, shows, sets, exports to CSV, imports from CSV, compares\n"
       "and restores the records of busyo.bin, the warlord roster of a Japanese\n"
       "historical strategy game's saved data, with the checks of the window editor\n"
       "vokta and its backup copy busyo.BAK before every write. It needs no display.")

# Every file in the packages bears the time of the latest changelog entry,
# as dpkg-buildpackage does, unless SOURCE_DATE_EPOCH is set already.
include(${PROJECT_SOURCE_DIR}/cmake/ReleaseTime.cmake)
configure_file(${PROJECT_SOURCE_DIR}/cmake/PackageTime.cmake.in ${PROJECT_BINARY_DIR}/PackageTime.cmake @ONLY)
set(CPACK_PROJECT_CONFIG_FILE ${PROJECT_BINARY_DIR}/PackageTime.cmake)
include(CPack)
