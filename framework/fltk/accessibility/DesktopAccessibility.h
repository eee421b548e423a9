#pragma once
// Whether the desktop's accessibility is on, as its toolkits decide it: off
// for NO_AT_BRIDGE=1 or GTK_A11Y=none, or without a session bus; else the
// org.a11y.Status properties IsEnabled and ScreenReaderEnabled of the
// session bus's org.a11y.Bus. The bus is asked through the D-Bus library,
// loaded for the question and unloaded after it, so that a program started
// with accessibility off keeps none of it.
namespace fw::fltk {

bool DesktopAccessibilityOn();

}  // namespace fw::fltk
