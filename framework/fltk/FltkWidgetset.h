#pragma once
// The real windows: the FLTK widgetset. Forms become double-buffered FLTK
// windows, controls FLTK widgets that follow their models (ControlPeer::Sync);
// user actions enter the models only through fw::user.
//
// Focus follows the model. A mouse press on a focusable control goes through
// the focus door (fw::user::Focus) before the widget sees it; the press is
// dropped when the focus did not move (the leaving field's OnExit raised) or
// when a modal loop ran meanwhile (OnExit showed a message box, which took
// the rest of the gesture), and FLTK's focus goes back to the model's active
// control -- as on Windows, where such a click is lost. Tab and Shift+Tab
// follow the model's keyboard order; FLTK's own navigation is off. When
// FLTK moves its focus by itself, the model follows through the door from a
// zero timeout, outside the event that moved it. The form peer's Sync puts
// FLTK's focus on the model's active control.
//
// Modal loops (message boxes, the file dialog, modal forms) are nested FLTK
// loops and may start from inside an event handler: every widget reads its
// state again after a door returns, a dropped press leaves no half-done
// gesture, and the combo box's popup is hidden (not deleted) before its pick
// goes through the door. Windows are mapped when the loop next runs, so that
// a form shown modally is mapped once, already modal.
#include <memory>
#include <set>
#include <vector>

#include "framework/base/Picture.h"
#include "framework/ui/Widgetset.h"

class Fl_RGB_Image;

namespace fw {

class FltkWidgetset : public Widgetset {
public:
    // Opens the display (or throws std::runtime_error when there is none)
    // and sets up the look.
    FltkWidgetset();
    ~FltkWidgetset() override;

    // The icon every window shows, offered at several sizes.
    void SetWindowIcons(const std::vector<std::shared_ptr<const Picture>>& icons);

    void ShowForm(Form& form) override;
    void HideForm(Form& form) override;
    void FormDestroyed(Form& form) override;
    void RunModal(Form& form) override;
    void Run(Form& mainForm) override;

    MessageAnswer MessageBox(const String& text, const String& caption, MessageIcon icon,
                             MessageButtons buttons) override;
    bool ExecuteOpenDialog(OpenDialog& dialog) override;
    void ShowHelp(const String& helpFile, int context) override;

    void TimerChanged(Timer& timer, bool running) override;
    std::unique_ptr<Canvas> CreateCanvas(PaintBox& paintBox) override;

    void ActivateRunningCopy() override;
    Size ScreenSize() override;
    Size FrameSize(Form& form) override;
    Scale FormScale(const Form& form) override;

private:
    static void MapPending(void* data);
    static void TimerTick(void* data);
    void MapAll();

    std::vector<std::unique_ptr<Fl_RGB_Image>> icons_;
    std::set<Form*> pendingMaps_;
    std::set<Timer*> timers_;
};

}  // namespace fw
