# Where the installed files go below the prefix: vokta where Debian puts the
# programs of its games section, vokta-roster, a tool, with the other
# programs; vokta's data in share/vokta.
include(GNUInstallDirs)
set(VOKTA_INSTALL_GAMESDIR games CACHE STRING "Directory of the installed window program, below the prefix")
set(VOKTA_INSTALL_DATADIR ${CMAKE_INSTALL_DATADIR}/vokta)
# The help documents: the Japanese one and, beside it, one for each language
# of po/ (the file the catalogue names for "VOKTA2_E.hlp", with ".html").
set(VOKTA_HELP_DOCUMENTS ${PROJECT_SOURCE_DIR}/resources/VOKTA2_E.html ${PROJECT_SOURCE_DIR}/resources/VOKTA2_E.en.html)
# The data directory as vokta sees it from its own directory. The program
# holds this relative path only, so it finds its data under any prefix, the
# package's /usr and `cmake --install`'s /usr/local alike.
file(RELATIVE_PATH VOKTA_DATA_FROM_BINDIR /${VOKTA_INSTALL_GAMESDIR} /${VOKTA_INSTALL_DATADIR})
# The accessibility plugin that vokta loads when the desktop's accessibility
# is on: in a folder of the program's own (not one that ldconfig looks in),
# found from the program's directory in the same way.
set(VOKTA_INSTALL_PLUGINDIR lib/vokta/plugins)
file(RELATIVE_PATH VOKTA_PLUGIN_FROM_BINDIR /${VOKTA_INSTALL_GAMESDIR} /${VOKTA_INSTALL_PLUGINDIR})
