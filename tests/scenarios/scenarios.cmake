# The real-window scenarios, each NAME.sh in this folder, one line each.
# tests/realwindow (the FLTK driver, on bare Xvfb and under openbox) and
# tests/realwindow-wine (the Wine driver, under openbox) include this list,
# each with its own vokta_scenario(NAME [ONLY linux|windows]).
vokta_scenario(start_and_close)
vokta_scenario(typical_edit)
vokta_scenario(range_refusal)
vokta_scenario(undo)
vokta_scenario(exit_question)
vokta_scenario(single_instance)
vokta_scenario(list_keyboard_pick)
vokta_scenario(placement_scale)
vokta_scenario(list_keeps_place ONLY linux)
vokta_scenario(changed_on_disk)
vokta_scenario(find_warlord)
vokta_scenario(about_box)
vokta_scenario(placement)
vokta_scenario(high_dpi)
vokta_scenario(open_dialog)
vokta_scenario(file_dialog)
vokta_scenario(find_box_input_method ONLY linux)
vokta_scenario(help_browser ONLY windows)
vokta_scenario(english)

# A scenario file not listed above would never run.
file(GLOB scenario_files RELATIVE "${CMAKE_CURRENT_LIST_DIR}" "${CMAKE_CURRENT_LIST_DIR}/*.sh")
list(REMOVE_ITEM scenario_files run.sh steps.sh)
file(STRINGS "${CMAKE_CURRENT_LIST_FILE}" scenario_lines REGEX "^vokta_scenario\\(")
foreach(file IN LISTS scenario_files)
  string(REGEX REPLACE "\\.sh$" "" scenario "${file}")
  if(NOT scenario_lines MATCHES "vokta_scenario\\(${scenario}[ )]")
    message(FATAL_ERROR "tests/scenarios/${file} is not listed in ${CMAKE_CURRENT_LIST_FILE}")
  endif()
endforeach()
