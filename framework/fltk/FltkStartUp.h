#pragma once
// FLTK's start: what it needs before it opens the display, then the display.
// - the character type of the user's locale (LC_CTYPE only), without
//   which Xlib opens no input method and a text field takes no Japanese;
// - its options (Fl::option): the system's settings of them over FLTK's
//   defaults, read without writing any preferences file;
// - the display, opened as FLTK opens it, with the atoms FLTK asks for one
//   by one asked for in a single request first: each of FLTK's asks is then
//   answered from Xlib's cache, not by a round trip to the X server; the
//   input method opens after the first frame (see InputMethod.h);
// - fontconfig's configuration and font caches, read on a thread of their
//   own meanwhile (some 8 ms): the first text waits for them.
namespace fw::fltk {

// Without an X display, says so and ends the program, as FLTK does.
void StartFltk();
// Returns once fontconfig is ready; before any font is used (a use that
// came first would read it all again alongside).
void AwaitFonts();

}  // namespace fw::fltk
