# What the Windows build installs, and the two packages CPack makes of it
# (`cpack -G NSIS` and `cpack -G ZIP` in build-windows):
#   vokta-VERSION-win32-setup.exe  an installer into Program Files, with a
#                                  Start-menu entry and an uninstaller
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
install(FILES ${PROJECT_SOURCE_DIR}/resources/VOKTA2_E.html DESTINATION .)
# Windows opens a text file by its extension.
install(FILES ${PROJECT_SOURCE_DIR}/LICENSE DESTINATION . RENAME LICENSE.txt)

set(CPACK_PACKAGE_NAME vokta)
set(CPACK_PACKAGE_VENDOR "Vokta developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Editor for a strategy game's warlord roster (busyo.bin)")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_GENERATOR NSIS ZIP)
set(CPACK_STRIP_FILES ON)
# One folder and one uninstall entry for every version: a newer installer
# removes the older one first (silently under /S).
set(CPACK_PACKAGE_INSTALL_DIRECTORY Vokta)
set(CPACK_PACKAGE_INSTALL_REGISTRY_KEY Vokta)
set(CPACK_NSIS_ENABLE_UNINSTALL_BEFORE_INSTALL ON)
# The installer notes its folder in Software\VENDOR\Vokta; the uninstaller
# removes that key and then the vendor's, which would otherwise stay empty.
# (Verbatim: the script gets the backslashes and quotes as written here.)
set(CPACK_VERBATIM_VARIABLES ON)
set(vendor_key "Software\\${CPACK_PACKAGE_VENDOR}")
string(CONCAT CPACK_NSIS_EXTRA_UNINSTALL_COMMANDS
       "DeleteRegKey SHCTX \"${vendor_key}\\${CPACK_PACKAGE_INSTALL_REGISTRY_KEY}\"\n"
       "  DeleteRegKey /ifempty SHCTX \"${vendor_key}\"")
# The 32-bit programs go where Windows keeps 32-bit programs.
set(CPACK_NSIS_INSTALL_ROOT "$PROGRAMFILES")
# CMake strings are UTF-8, and CPack's script starts with a byte order
# mark, so makensis reads it as UTF-8; Debian's makensis writes a Unicode
# installer, so the Japanese names reach Windows as they are.
set(CPACK_NSIS_PACKAGE_NAME "ヴォクタル")
set(CPACK_NSIS_DISPLAY_NAME "ヴォクタル")
# The Start-menu folder is named after the package: ヴォクタル, holding the
# window's shortcut ヴォクタル and the uninstaller's.
set(CPACK_NSIS_EXECUTABLES_DIRECTORY .)
if(TARGET vokta)
  set(CPACK_PACKAGE_EXECUTABLES vokta "ヴォクタル")
  set(CPACK_NSIS_INSTALLED_ICON_NAME vokta.exe)
endif()
# The installer and the uninstaller show the program's icon.
set(CPACK_NSIS_MUI_ICON ${PROJECT_SOURCE_DIR}/resources/icons/vokta.ico)
set(CPACK_NSIS_MUI_UNIICON ${CPACK_NSIS_MUI_ICON})

# Each generator names its own file. Packaging strips the programs, and
# strip writes the time into each: the release's time, as the Debian
# packages bear, so that both packages hold the same bytes.
include(${PROJECT_SOURCE_DIR}/cmake/ReleaseTime.cmake)
configure_file(${PROJECT_SOURCE_DIR}/cmake/WindowsPackageSettings.cmake.in
               ${PROJECT_BINARY_DIR}/WindowsPackageSettings.cmake @ONLY)
set(CPACK_PROJECT_CONFIG_FILE ${PROJECT_BINARY_DIR}/WindowsPackageSettings.cmake)
include(CPack)
