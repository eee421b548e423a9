#pragma once
// The classic Windows dialog look drawn with FLTK: the system colours, the
// 3-D frames, the font faces, and text drawn literally (no '@' symbols, no
// '&' underlines).
#include <FL/Enumerations.H>

#include <string>

#include "framework/base/Font.h"

namespace fw::fltk {

namespace look {
constexpr Fl_Color Face = 0xD4D0C800;        // 3-D face, dialog background
constexpr Fl_Color Highlight = 0xFFFFFF00;   // 3-D highlight
constexpr Fl_Color Shadow = 0x80808000;      // 3-D shadow
constexpr Fl_Color DarkShadow = 0x40404000;  // 3-D dark shadow
constexpr Fl_Color Window = 0xFFFFFF00;      // field background
constexpr Fl_Color WindowText = 0x00000000;
constexpr Fl_Color Selection = 0x0A246A00;   // highlighted item
constexpr Fl_Color SelectionText = 0xFFFFFF00;
constexpr Fl_Color GrayText = 0x80808000;
constexpr Fl_Color Frame = 0x00000000;       // a drop-down list's border
}  // namespace look

// Our box types, registered by SetUpLook().
extern Fl_Boxtype RaisedBox;      // a button
extern Fl_Boxtype PushedBox;      // a pushed button
extern Fl_Boxtype SunkenBox;      // an edit field, a list, a memo
extern Fl_Boxtype ThinSunkenBox;  // a status bar panel
extern Fl_Boxtype ThinRaisedBox;

// Colours and box types; once, before any window.
void SetUpLook();
// The Japanese faces, once fontconfig has loaded; UseFont sets them up
// first. The first window is made and mapped while fontconfig loads.
void SetUpFaces();
bool FacesSetUp();

// The FLTK font for a model font; FontSize is its height on the screen.
Fl_Font FontFace(const Font& font);
int FontSize(const Font& font);
inline Fl_Color ToFlColor(Color color) { return static_cast<Fl_Color>(color << 8); }
// The standard faces for our own dialogs.
Fl_Font GuiFace(bool bold = false);
// Their height on the screen: 12 units.
int GuiSize();

// Makes the font current for measuring and drawing.
void UseFont(Fl_Font face, int size);
// Text width and line height in the current font.
int TextWidth(const std::string& utf8);
int LineHeight();
// Draws utf8 literally with its cell's top-left corner at (x, top).
void DrawTextAt(const std::string& utf8, int x, int top);
// Draws utf8 in a box, vertically centred; align is FL_ALIGN_LEFT or
// FL_ALIGN_CENTER; clipped to the box.
void DrawTextIn(const std::string& utf8, int x, int y, int w, int h, Fl_Align align);
// Disabled text of the classic look: a white copy one unit down-right,
// then gray.
void DrawEmbossedTextIn(const std::string& utf8, int x, int y, int w, int h, Fl_Align align);

// Frames one unit wide.
void DrawFrame(int x, int y, int w, int h, Fl_Color topLeft, Fl_Color bottomRight);
// The dotted focus rectangle (light over a highlighted item, as the XOR
// pattern of Windows shows there).
void DrawFocusRect(int x, int y, int w, int h, Fl_Color color = look::WindowText);
// A small solid triangle pointing down, centred in the box.
void DrawDownArrow(int x, int y, int w, int h, Fl_Color color);

}  // namespace fw::fltk
