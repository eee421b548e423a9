#pragma once
// The one narrow interface a backend implements: real windows (FLTK on
// Linux, Win32 on Windows) or the headless set the tests use. Chosen once
// at start.
#include <memory>

#include "framework/base/Geometry.h"
#include "framework/base/Text.h"
#include "framework/ui/Scale.h"

namespace fw {

class Canvas;
class Form;
class OpenDialog;
class PaintBox;
class Timer;

enum class MessageIcon { None, Information, Question, Error };
// YesNo starts on Yes; YesNoDefaultNo on No, for a question whose Yes
// cannot be taken back.
enum class MessageButtons { Ok, YesNo, YesNoDefaultNo };
enum class MessageAnswer { Ok, Yes, No };

class Widgetset {
public:
    virtual ~Widgetset() = default;

    // Makes the form's window (on first use) and shows it.
    virtual void ShowForm(Form& form) = 0;
    virtual void HideForm(Form& form) = 0;
    // The form is being destroyed: drop its window.
    virtual void FormDestroyed(Form& form) = 0;
    // Runs events until the form is no longer shown.
    virtual void RunModal(Form& form) = 0;
    // Runs events until the main form closes.
    virtual void Run(Form& mainForm) = 0;

    virtual MessageAnswer MessageBox(const String& text, const String& caption,
                                     MessageIcon icon, MessageButtons buttons) = 0;
    virtual bool ExecuteOpenDialog(OpenDialog& dialog) = 0;
    // Shows topic context of helpFile, the application's help file.
    virtual void ShowHelp(const String& helpFile, int context) = 0;

    virtual void TimerChanged(Timer& timer, bool running) = 0;
    virtual std::unique_ptr<Canvas> CreateCanvas(PaintBox& paintBox) = 0;

    // Brings the main window of the copy of the program that runs already
    // to the front and activates it, as the user asked for by starting
    // another copy; nothing when none is found.
    virtual void ActivateRunningCopy() = 0;

    // The screen's size in pixels.
    virtual Size ScreenSize() = 0;
    // What the window frame adds to a form's client area, in units.
    virtual Size FrameSize(Form& form) = 0;
    // The scale the form's window is shown at (the screen's before it has
    // one).
    virtual Scale FormScale(const Form& form) = 0;
};

}  // namespace fw
