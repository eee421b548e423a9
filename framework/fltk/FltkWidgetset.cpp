/*
 * Carries out the framework's window, dialog and timer requests with FLTK. Shown forms wait in
 * pendingMaps_ until MapAll maps them, from a zero timeout or at the start of Run; RunModal maps
 * its form at once. Both run loops wait on FLTK events until their form's Showing() turns false.
 * Timers are FLTK timeouts keyed by the model's address, and timers_ holds the ones that may still
 * tick.
 */
#include "framework/fltk/Xlib.h"  // first: see there

#include "framework/fltk/FltkWidgetset.h"

#include <FL/Fl.H>
#include <FL/Fl_RGB_Image.H>
#include <FL/Fl_Window.H>


#include "framework/fltk/FltkStartUp.h"
#include "framework/fltk/FormPeer.h"
#include "framework/fltk/HelpViewer.h"
#include "framework/fltk/ImagePeer.h"
#include "framework/fltk/Look.h"
#include "framework/fltk/WindowIcons.h"
#include "framework/fltk/MessageBoxWindow.h"
#include "framework/fltk/Modal.h"
#include "framework/fltk/OpenFileDialog.h"
#include "framework/fltk/PaintBoxPeer.h"
#include "framework/fltk/RunningCopy.h"
#include "framework/fltk/ScreenScale.h"
#include "framework/fltk/WindowManagerFrame.h"
#include "framework/fltk/WindowIdentity.h"
#include "framework/ui/Application.h"
#include "framework/ui/Form.h"
#include "framework/ui/PeerTable.h"
#include "framework/ui/OpenDialog.h"
#include "framework/ui/PaintBox.h"
#include "framework/ui/PictureScaling.h"
#include "framework/ui/Timer.h"


namespace fw {

using fltk::FormPeer;

namespace {

// The widgetset made last, until it is destroyed. TimerTick gets only its timer as data and
// reaches timers_ through this.
FltkWidgetset* current = nullptr;

// Null when the form has no peer yet, so callers test it.
FormPeer* PeerOf(Form& form) { return dynamic_cast<FormPeer*>(form.Peer()); }

}  // namespace

FltkWidgetset::FltkWidgetset() {
    // Comes first because it opens the display and sets FLTK's options before FLTK is otherwise
    // used.
    fltk::StartFltk();
    fltk::SetUpLook();
    Fl_Window::default_xclass(fltk::kWindowClass);
    current = this;
}

void FltkWidgetset::SetWindowIcons(const std::vector<std::shared_ptr<const Picture>>& given) {
    // Above a scale of 1 each size is offered at the scale too, smoothed.
    std::vector<std::shared_ptr<const Picture>> icons = given;
    // Loops over given, not icons, since icons grows inside the loop. At a scale of 1.5 a 16 pixel
    // icon adds one of 24; at 1 the width is the same and nothing is added.
    for (const auto& icon : given)
        if (const Size size = fltk::ScreenScale().Pixels(Size{icon->Width, icon->Height}); size.Width != icon->Width)
            icons.push_back(std::make_shared<const Picture>(Resampled(*icon, size)));
    std::vector<const Fl_RGB_Image*> images;
    for (const auto& icon : icons) {
        std::vector<unsigned char> rgb = fltk::PictureRgb(*icon);
        // Only points into rgb, which ends with this pass, hence the copy. icons_ keeps the copies
        // alive for the plain pointers in images.
        Fl_RGB_Image borrowed(rgb.data(), icon->Width, icon->Height, 3);
        icons_.emplace_back(static_cast<Fl_RGB_Image*>(borrowed.copy()));  // owns its pixels
        images.push_back(icons_.back().get());
    }
    fltk::SetProgramIcons(std::move(images));
}

FltkWidgetset::~FltkWidgetset() {
    // These timeouts hold plain pointers to this object and to timers, so none may stay behind.
    Fl::remove_timeout(MapPending, this);
    for (Timer* timer : timers_) Fl::remove_timeout(TimerTick, timer);
    if (current == this) current = nullptr;
}

// Windows are mapped when the event loop next runs, so that a form shown
// modally (Show, then RunModal) is mapped once, already modal.
void FltkWidgetset::ShowForm(Form& form) {
    FormPeer& peer = EnsurePeer<FormPeer>(form);
    peer.Sync();
    if (peer.Window()->shown()) return;
    pendingMaps_.insert(&form);
    // Removed first, so several forms shown before the loop runs share one timeout.
    Fl::remove_timeout(MapPending, this);
    Fl::add_timeout(0.0, MapPending, this);
}

void FltkWidgetset::HideForm(Form& form) {
    pendingMaps_.erase(&form);
    if (FormPeer* peer = PeerOf(form)) peer->Unmap();
}

void FltkWidgetset::FormDestroyed(Form& form) {
    // MapAll follows these pointers, so a destroyed form must leave the set.
    pendingMaps_.erase(&form);
    if (FormPeer* peer = PeerOf(form)) peer->DestroyWindow();
}

void FltkWidgetset::MapPending(void* data) { static_cast<FltkWidgetset*>(data)->MapAll(); }

void FltkWidgetset::MapAll() {
    std::set<Form*> pending;
    // Emptied before mapping, so a form shown meanwhile joins a fresh set, with its own timeout,
    // and does not disturb the loop.
    pending.swap(pendingMaps_);
    for (Form* form : pending)
        if (FormPeer* peer = PeerOf(*form); peer && form->Showing()) peer->Map(false);
}

void FltkWidgetset::RunModal(Form& form) {
    FormPeer& peer = EnsurePeer<FormPeer>(form);
    // Taken from the queue so that MapAll does not map it again as a non-modal window. The scope
    // below is made before the mapping and lasts until the form closes.
    pendingMaps_.erase(&form);
    fltk::modal::Scope scope;
    peer.Map(true);
    while (form.Showing()) Fl::wait();
}

void FltkWidgetset::Run(Form& mainForm) {
    MapAll();
    while (mainForm.Showing()) Fl::wait();
}

MessageAnswer FltkWidgetset::MessageBox(const String& text, const String& caption, MessageIcon icon,
                                        MessageButtons buttons) {
    return fltk::RunMessageBox(text, caption, icon, buttons);
}

bool FltkWidgetset::ExecuteOpenDialog(OpenDialog& dialog) { return fltk::RunOpenDialog(dialog); }

void FltkWidgetset::ActivateRunningCopy() { fltk::ActivateRunningCopy(); }

void FltkWidgetset::ShowHelp(const String& helpFile, int context) { fltk::ShowHelpDocument(helpFile, context); }

// Timers tick in the FLTK loop; OnTimer runs under the application's guard.
void FltkWidgetset::TimerChanged(Timer& timer, bool running) {
    // Clears the old timeout first, so a changed interval does not leave two running. An interval
    // of 0 or less counts as stopped.
    Fl::remove_timeout(TimerTick, &timer);
    if (running && timer.Interval() > 0) {
        timers_.insert(&timer);
        Fl::add_timeout(timer.Interval() / 1000.0, TimerTick, &timer);
    } else {
        timers_.erase(&timer);
    }
}

void FltkWidgetset::TimerTick(void* data) {
    auto* timer = static_cast<Timer*>(data);
    // Only the address is compared here; the timer is not followed unless it is still listed.
    if (!current || !current->timers_.contains(timer)) return;
    // Set before OnTimer runs, so that a handler that stops or changes the timer removes this
    // timeout through TimerChanged. Set afterwards, it would start a stopped timer again. The
    // interval is in milliseconds: 250 becomes 0.25 seconds.
    Fl::repeat_timeout(timer->Interval() / 1000.0, TimerTick, timer);
    if (timer->OnTimer) App().Dispatch([&] { timer->OnTimer(*timer); });
}

std::unique_ptr<Canvas> FltkWidgetset::CreateCanvas(PaintBox& paintBox) {
    return std::make_unique<fltk::FltkCanvas>(paintBox);
}

Size FltkWidgetset::ScreenSize() { return {Fl::w(), Fl::h()}; }

Size FltkWidgetset::FrameSize(Form& form) {
    FormPeer* peer = PeerOf(form);
    // Without a peer there is no window to ask, so the frame expected for the form's border is
    // used.
    return FormScale(form).Units(peer ? peer->Frame() : fltk::ExpectedFrame(form.Border())).Total();
}

// The form is ignored: all forms share the screen's scale.
Scale FltkWidgetset::FormScale(const Form&) { return fltk::ScreenScale(); }

}  // namespace fw
