#pragma once
// The main window of another copy of the program, brought to the front for
// a second start: the form window of another process that no window owns.

namespace fw::win32 {

// Lets that copy take the foreground and gives it to the window it shows
// last (its main window, or a box open over it), restored when minimised.
// Nothing when there is none.
void ActivateRunningCopy();

}  // namespace fw::win32
