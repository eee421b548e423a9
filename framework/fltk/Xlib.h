#pragma once
// FLTK's drawing headers bring in Xlib, whose macros None and Bool clash
// with the models' names (Align::None, Bevel::None, MessageIcon::None).
// Every source of the widgetset includes this first.
#include <FL/x.H>
#undef None
#undef Bool
