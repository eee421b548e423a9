# What the Windows build installs, and the two packages CPack makes of it
# (`cpack -G NSIS` and `cpack -G ZIP` in build-windows):
#   vokta-VERSION-win32-setup.exe  an installer of our own script
#                                  (cmake/nsis/NSIS.template.in): for the
#                                  current user without administrator
#                                  rights, or for all users as a choice
#   vokta-VERSION-win32.zip        the same files in one folder
# The programs and their documents share one folder: vokta.exe finds the
# help document beside itself.
set(VOKTA_WINDOWS_PROGRAMS)
foreach(program vokta vokta-roster)
  if(TARGET ${program})
    list(APPEND VOKTA_WINDOWS_PROGRAMS ${program})
  endif()
endforeach()
install(TARGETS ${VOKTA_WINDOWS_PROGRAMS} RUNTIME DESTINATION .)
install(FILES ${VOKTA_HELP_DOCUMENTS} DESTINATION .)
# Windows opens a text file by its extension.
install(FILES ${PROJECT_SOURCE_DIR}/LICENSE DESTINATION . RENAME LICENSE.txt)

set(CPACK_PACKAGE_NAME vokta)
set(CPACK_PACKAGE_VENDOR "${VOKTA_PUBLISHER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Editor for a strategy game's warlord roster (busyo.bin)")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_GENERATOR NSIS ZIP)
set(CPACK_STRIP_FILES ON)
# One folder and one uninstall entry for every version; an installer finds
# another version by it and offers to remove it first.
set(CPACK_PACKAGE_INSTALL_DIRECTORY Vokta)
set(CPACK_PACKAGE_INSTALL_REGISTRY_KEY Vokta)
set(CPACK_VERBATIM_VARIABLES ON)
# CMake strings are UTF-8, and the script begins with a byte order mark, so
# makensis reads it as UTF-8 and writes a Unicode installer: the Japanese
# names reach Windows as they are.
set(CPACK_NSIS_PACKAGE_NAME "ヴォクタル")
set(CPACK_NSIS_DISPLAY_NAME "ヴォクタル")
# The installer and the uninstaller show the program's icon.
set(CPACK_NSIS_MUI_ICON ${PROJECT_SOURCE_DIR}/resources/icons/vokta.ico)
set(CPACK_NSIS_MUI_UNIICON ${CPACK_NSIS_MUI_ICON})
set(CPACK_VOKTA_COPYRIGHT "${VOKTA_COPYRIGHT}")
list(PREPEND CMAKE_MODULE_PATH ${PROJECT_SOURCE_DIR}/cmake/nsis)
# The staged files bear the release's time, which the installer and the
# zip record: both are the same bytes from the same commit.
set(CPACK_PRE_BUILD_SCRIPTS ${PROJECT_SOURCE_DIR}/cmake/StagedFileTimes.cmake)

# Each generator names its own file. Packaging strips the programs, and
# strip writes the time into each: the release's time, as the Debian
# packages bear, so that both packages hold the same bytes.
include(${PROJECT_SOURCE_DIR}/cmake/ReleaseTime.cmake)
configure_file(${PROJECT_SOURCE_DIR}/cmake/WindowsPackageSettings.cmake.in
               ${PROJECT_BINARY_DIR}/WindowsPackageSettings.cmake @ONLY)
set(CPACK_PROJECT_CONFIG_FILE ${PROJECT_BINARY_DIR}/WindowsPackageSettings.cmake)
include(CPack)
