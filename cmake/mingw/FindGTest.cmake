# GoogleTest for the Windows build. Debian ships GoogleTest's sources
# (package googletest) but no mingw libraries, so the sources are built here
# with the cross compiler; their targets GTest::gtest and GTest::gtest_main
# are the ones CMake's own FindGTest defines.
set(VOKTA_GOOGLETEST_SOURCE /usr/src/googletest CACHE PATH "GoogleTest sources built for the Windows tests")

if(NOT TARGET gtest)
  if(NOT EXISTS ${VOKTA_GOOGLETEST_SOURCE}/CMakeLists.txt)
    message(FATAL_ERROR "GoogleTest sources not found in ${VOKTA_GOOGLETEST_SOURCE} (Debian package googletest)")
  endif()
  set(BUILD_GMOCK OFF)
  set(INSTALL_GTEST OFF)
  add_subdirectory(${VOKTA_GOOGLETEST_SOURCE} ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)
endif()
set(GTest_FOUND TRUE)
set(GTEST_FOUND TRUE)
