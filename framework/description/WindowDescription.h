#pragma once
// Window descriptions: a window's controls as text, one control a line,
// indented under its parent by two blanks a level:
//
//   form Form1 box=716,133,553,395 text="Title" font="Face",12 OnCreate=FormCreate
//     groupbox GroupBox1 box=16,8,217,249 text="Names" font="Face",15,bold
//       edit Edit1 box=32,40,81,23 text="0" tab=1 OnExit=Edit1Exit
//
// A line is a kind, a name and properties key=value; a value is a comma
// separated list of bare words or "quoted texts" (no escapes). Lines that
// are empty or start with "#" are skipped. The first line describes the form
// itself. A control without a font takes its parent's. Events name a handler
// of the window. Any fault throws DescriptionError naming its line.
#include "framework/description/DescriptionValues.h"
#include "framework/ui/Form.h"

namespace fw {

void BuildFromDescription(Form& form, const String& description, const EventHandlers& handlers);

}  // namespace fw
