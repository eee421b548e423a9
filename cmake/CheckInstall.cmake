# Installs the build in BUILD_DIR into a fresh staging directory and checks
# that every file a player needs is in place, with the programs PROGRAMS in
# usr/bin. Run by ctest.
set(stage ${BUILD_DIR}/install-check)
file(REMOVE_RECURSE ${stage})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${stage}/usr
                RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "cmake --install failed: ${result}")
endif()

set(expected
    usr/share/vokta/VOKTA2_E.html
    usr/share/applications/vokta.desktop
    usr/share/icons/hicolor/32x32/apps/vokta.png
    usr/share/icons/hicolor/48x48/apps/vokta.png)
foreach(program ${PROGRAMS})
  list(APPEND expected usr/bin/${program})
endforeach()
foreach(file ${expected})
  if(NOT EXISTS ${stage}/${file})
    message(FATAL_ERROR "not installed: ${file}")
  endif()
endforeach()
file(REMOVE_RECURSE ${stage})
