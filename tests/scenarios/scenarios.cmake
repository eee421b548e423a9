# The real-window scenarios both platforms share: each NAME.sh in this
# folder, one line each. tests/realwindow (the FLTK driver, on bare Xvfb and
# under openbox) and tests/realwindow-wine (the Wine driver, under openbox)
# include this list, each with its own vokta_scenario(NAME).
vokta_scenario(start_and_close)
vokta_scenario(typical_edit)
vokta_scenario(range_refusal)
vokta_scenario(undo)
vokta_scenario(exit_question)
vokta_scenario(single_instance)
