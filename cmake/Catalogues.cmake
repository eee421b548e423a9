# The translations of the programs' texts: po/LANGUAGE.po for each language
# po/LINGUAS names, compiled with gettext's msgfmt. The programs look their
# texts up by their CP932 bytes, so each catalogue is compiled from its CP932
# form: keys and translations both in the programs' own encoding.
find_program(VOKTA_MSGCONV msgconv REQUIRED)
find_program(VOKTA_MSGFMT msgfmt REQUIRED)
file(STRINGS ${PROJECT_SOURCE_DIR}/po/LINGUAS VOKTA_CATALOGUE_LANGUAGES REGEX "^[A-Za-z]")
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/po/LINGUAS)
# The build tree's catalogues, LANGUAGE/LC_MESSAGES/DOMAIN.mo as installed;
# the tests point the programs at them with VOKTA_LOCALEDIR.
set(VOKTA_BUILD_LOCALEDIR ${PROJECT_BINARY_DIR}/locale)

# Compiles po/LANGUAGE.po into output, checked by msgfmt --check.
function(vokta_compile_catalogue language output)
  set(po ${PROJECT_SOURCE_DIR}/po/${language}.po)
  get_filename_component(name ${output} NAME_WE)
  set(converted ${CMAKE_CURRENT_BINARY_DIR}/${language}-${name}.cp932.po)
  add_custom_command(OUTPUT ${output}
                     COMMAND ${CMAKE_COMMAND} -DMSGCONV=${VOKTA_MSGCONV} -DMSGFMT=${VOKTA_MSGFMT} -DPO=${po} -DCONVERTED=${converted}
                             -DOUTPUT=${output} -P ${PROJECT_SOURCE_DIR}/po/compile.cmake
                     DEPENDS ${po} ${PROJECT_SOURCE_DIR}/po/compile.cmake VERBATIM)
endfunction()
