# Installs the build in BUILD_DIR into a fresh staging directory and checks
# that every file a player needs is in place, for the programs PROGRAMS.
# Run by ctest.
cmake_policy(SET CMP0057 NEW)  # if(IN_LIST)
set(stage ${BUILD_DIR}/install-check)
file(REMOVE_RECURSE ${stage})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${stage}/usr
                RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "cmake --install failed: ${result}")
endif()

set(expected)
if(vokta-roster IN_LIST PROGRAMS)
  list(APPEND expected usr/bin/vokta-roster usr/share/man/man1/vokta-roster.1.gz
       usr/share/bash-completion/completions/vokta-roster usr/share/locale/en/LC_MESSAGES/vokta-roster.mo)
endif()
if(vokta IN_LIST PROGRAMS)
  list(APPEND expected usr/games/vokta usr/share/man/man6/vokta.6.gz usr/share/vokta/VOKTA2_E.html
       usr/share/vokta/VOKTA2_E.en.html usr/share/locale/en/LC_MESSAGES/vokta.mo
       usr/lib/vokta/plugins/vokta-atk.so usr/share/applications/vokta.desktop
       usr/share/metainfo/org.example.vokta.metainfo.xml)
  foreach(size 16 24 32 48 64 128 256)
    list(APPEND expected usr/share/icons/hicolor/${size}x${size}/apps/vokta.png)
  endforeach()
endif()
foreach(file ${expected})
  if(NOT EXISTS ${stage}/${file})
    message(FATAL_ERROR "not installed: ${file}")
  endif()
endforeach()
file(REMOVE_RECURSE ${stage})
