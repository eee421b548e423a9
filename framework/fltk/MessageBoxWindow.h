#pragma once
// The message box: a modal window with the caption, the (multi-line) text,
// the asked icon and "OK" or "はい"/"いいえ". Enter answers with the focused
// button (the first one at the start), Escape with No (or OK for an OK box).
#include "framework/ui/Widgetset.h"

namespace fw::fltk {

MessageAnswer RunMessageBox(const String& text, const String& caption, MessageIcon icon,
                            MessageButtons buttons);

}  // namespace fw::fltk
