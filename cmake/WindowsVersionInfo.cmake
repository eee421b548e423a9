# Version resources of the Windows programs: product, description, the
# project's version and the copyright line of LICENSE.
#   vokta_version_info(TARGET "English description" "日本語の説明")
enable_language(RC)
file(STRINGS ${PROJECT_SOURCE_DIR}/LICENSE VOKTA_COPYRIGHT REGEX "^Copyright" LIMIT_COUNT 1)
set(VOKTA_PUBLISHER "the vokta developers")

function(vokta_version_info target english japanese)
  set(VOKTA_PROGRAM ${target})
  set(VOKTA_DESCRIPTION_EN "${english}")
  set(VOKTA_DESCRIPTION_JA "${japanese}")
  set(rc ${CMAKE_CURRENT_BINARY_DIR}/${target}-version.rc)
  configure_file(${PROJECT_SOURCE_DIR}/resources/version.rc.in ${rc} @ONLY)
  target_sources(${target} PRIVATE ${rc})
endfunction()
