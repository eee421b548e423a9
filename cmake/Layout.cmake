# Where the installed files go below the prefix: the programs where Debian
# puts those of its games section, their data in share/vokta.
include(GNUInstallDirs)
set(VOKTA_INSTALL_BINDIR games CACHE STRING "Directory of the installed programs, below the prefix")
set(VOKTA_INSTALL_DATADIR ${CMAKE_INSTALL_DATADIR}/vokta)
# The data directory as the programs see it from their own directory. The
# programs hold this relative path only, so they find their data under any
# prefix, the package's /usr and `cmake --install`'s /usr/local alike.
file(RELATIVE_PATH VOKTA_DATA_FROM_BINDIR /${VOKTA_INSTALL_BINDIR} /${VOKTA_INSTALL_DATADIR})
# The accessibility plugin that vokta loads when the desktop's accessibility
# is on: in a folder of the program's own (not one that ldconfig looks in),
# found from the program's directory in the same way.
set(VOKTA_INSTALL_PLUGINDIR lib/vokta/plugins)
file(RELATIVE_PATH VOKTA_PLUGIN_FROM_BINDIR /${VOKTA_INSTALL_BINDIR} /${VOKTA_INSTALL_PLUGINDIR})
