#pragma once
// A name a screen reader reads for a widget that shows none (a list, a
// field without a label beside it, the text a box draws itself): the
// widget's label, kept undrawn.
#include "framework/base/Text.h"

class Fl_Widget;

namespace fw::fltk {

void SetUnseenName(Fl_Widget& widget, const String& cp932);

}  // namespace fw::fltk
