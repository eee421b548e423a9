/*
 * Converts the CP932 name to UTF-8; copy_label duplicates it, as the converted string is a
 * temporary.
 */
#include "framework/fltk/UnseenName.h"

#include <FL/Fl_Widget.H>

#include "framework/system/Encoding.h"

namespace fw::fltk {

void SetUnseenName(Fl_Widget& widget, const String& cp932) {
    widget.labeltype(FL_NO_LABEL);
    widget.copy_label(Cp932ToUtf8(cp932).c_str());
}

}  // namespace fw::fltk
