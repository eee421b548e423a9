# CLI11 for the Windows build. CLI11 is header-only and the same for every
# target, so the host's copy (Debian package libcli11-dev) serves. Only its
# CLI/ folder is handed to the cross compiler, through a link in the build
# folder: the host's /usr/include also holds the C library headers of Linux.
find_path(CLI11_HOST_INCLUDE_DIR CLI/CLI.hpp PATHS /usr/include NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH)

if(CLI11_HOST_INCLUDE_DIR)
  file(STRINGS ${CLI11_HOST_INCLUDE_DIR}/CLI/Version.hpp version_line REGEX "define CLI11_VERSION ")
  string(REGEX MATCH "\"([0-9.]+)\"" version_line "${version_line}")
  set(CLI11_VERSION ${CMAKE_MATCH_1})
endif()
include(FindPackageHandleStandardArgs)
find_package_handle_standard_args(CLI11 REQUIRED_VARS CLI11_HOST_INCLUDE_DIR VERSION_VAR CLI11_VERSION)

if(CLI11_FOUND AND NOT TARGET CLI11::CLI11)
  set(headers ${CMAKE_BINARY_DIR}/cli11-headers)
  file(MAKE_DIRECTORY ${headers})
  file(CREATE_LINK ${CLI11_HOST_INCLUDE_DIR}/CLI ${headers}/CLI SYMBOLIC)
  add_library(CLI11::CLI11 INTERFACE IMPORTED)
  target_include_directories(CLI11::CLI11 INTERFACE ${headers})
endif()
