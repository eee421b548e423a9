#pragma once
// The message box: a modal window with the caption, the text (wrapped to
// stay within two thirds of the screen's width), the asked icon and "OK"
// or "はい"/"いいえ", centred on its owner. Enter answers with the focused
// button (at the start the first one, or いいえ for YesNoDefaultNo); Escape
// and the close box answer OK in an OK box and do nothing in a Yes/No box,
// which has no Cancel.
#include "framework/ui/Widgetset.h"

class Fl_Window;

namespace fw::fltk {

MessageAnswer RunMessageBox(const String& text, const String& caption, MessageIcon icon,
                            MessageButtons buttons);

// True for a message box's window (a screen reader calls it an alert).
bool IsMessageBoxWindow(const Fl_Window* window);

}  // namespace fw::fltk
