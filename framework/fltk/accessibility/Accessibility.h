#pragma once
// Screen readers on Linux: when the desktop's accessibility is on, loads
// the accessibility plugin (ATK and its AT-SPI bridge) and runs the
// bridge's loop inside FLTK's. When it is off nothing is loaded: the
// environment alone says so (NO_AT_BRIDGE=1, GTK_A11Y=none, no session
// bus), or the plugin, which asks the bus's org.a11y.Status.
namespace fw::fltk {

// Once, after the widgetset is made.
void StartAccessibility();

}  // namespace fw::fltk
