#pragma once
// What FLTK needs before it opens the display:
// - the character type of the user's locale (LC_CTYPE only), without
//   which Xlib opens no input method and a text field takes no Japanese;
// - its options (Fl::option), which FLTK 1.3 reads from ~/.fltk the first
//   time one is asked for, creating that folder outside the XDG
//   directories as it does: they are read once with HOME pointing where no
//   folder can be made, so FLTK keeps its defaults and writes nothing.
namespace fw::fltk {

void PrepareFltk();

}  // namespace fw::fltk
