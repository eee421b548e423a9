/*
 * Keeps a top-level window's outer box, visibility and focus, and asks the widgetset for what
 * depends on the real window: its frame, its scale and the screen. The outer box is what is
 * stored, so a client size becomes bounds by adding the frame. The first Show places the window;
 * FrameChanged later corrects that box from the client size and the centred bounds remembered
 * earlier. Focus changes go through MoveFocus, and Show picks a control itself when the current
 * one cannot be reached.
 */
#include "framework/ui/Form.h"

#include <algorithm>

#include "framework/ui/Application.h"
#include "framework/ui/Edit.h"

namespace fw {

Form::Form(Component* owner) : Control(owner) {}

Form::~Form() {
    // Runs in this body because the Form's own members are gone by the time the base destructor
    // starts.
    DestroyComponents();
    App().GetWidgetset().FormDestroyed(*this);
}

Size Form::ClientSize() {
    Size frame = App().GetWidgetset().FrameSize(*this);
    return {Width() - frame.Width, Height() - frame.Height};
}

void Form::SetClientSize(Size size) {
    Size frame = App().GetWidgetset().FrameSize(*this);
    SetBounds({Left(), Top(), size.Width + frame.Width, size.Height + frame.Height});
    clientSize_ = size;
}

void Form::FrameChanged(Size before) {
    Size after = App().GetWidgetset().FrameSize(*this);
    if (after == before) return;
    Rect bounds = Bounds();
    // Compared before the size is altered below; a form that was never centred has no centredAt_
    // and so never matches.
    bool centred = centredAt_ == bounds;
    // With a client size of 400x300 set under a 0x0 frame, a new frame of 10x30 makes the outer
    // box 410x330. A sizeable form whose outer size was changed since no longer matches and keeps
    // its box.
    if (FixedClient() || (clientSize_ && *clientSize_ == Size{Width() - before.Width, Height() - before.Height})) {
        bounds.Width = clientSize_->Width + after.Width;
        bounds.Height = clientSize_->Height + after.Height;
    }
    if (centred) {
        bounds = Centred({bounds.Width, bounds.Height});
        centredAt_ = bounds;
    } else if (bounds.Width != Width() || bounds.Height != Height()) {
        bounds = OnScreen(bounds);
    }
    SetBounds(bounds);
}

void Form::Show() {
    if (!shownBefore_) FirstPlacement();
    shownBefore_ = true;
    showing_ = true;
    if (!activeControl_ || !activeControl_->Reachable())
        activeControl_ = NextInTabOrder(nullptr, true);
    App().GetWidgetset().ShowForm(*this);
}

void Form::Hide() {
    if (!showing_) return;
    showing_ = false;
    App().GetWidgetset().HideForm(*this);
}

void Form::Close() {
    CloseAction action = CloseAction::Hide;
    if (OnClose) OnClose(*this, action);
    if (action == CloseAction::None) return;
    Hide();
}

void Form::ShowModal() {
    {
        // The inner block ends the modal run before the window is hidden. Hide then does nothing
        // if Close has already hidden it.
        Application::ModalRun run(this);
        Show();
        App().GetWidgetset().RunModal(*this);
    }
    Hide();
}

bool Form::MoveFocus(Control& to) {
    if (&to == activeControl_) return true;
    if (Control* leaving = activeControl_) {
        // Ends the edit's pending user change ahead of OnExit, so the handler runs after it.
        if (auto* edit = dynamic_cast<Edit*>(leaving)) edit->EndUserChange();
        if (leaving->OnExit && !App().Dispatch([&] { leaving->OnExit(*leaving); })) {
            Changed();  // the widgetset puts the focus back
            return false;
        }
    }
    activeControl_ = &to;
    Changed();
    return true;
}

void Form::SetBorder(FormBorder border) {
    if (border_ == border) return;
    border_ = border;
    Changed();
}

std::vector<Control*> Form::TabOrderControls() const {
    std::vector<Control*> order;
    for (Component* c : Components())
        if (auto* control = dynamic_cast<Control*>(c); control && control->Focusable())
            order.push_back(control);
    // Stable, so controls with equal TabOrder keep the order of Components().
    std::stable_sort(order.begin(), order.end(),
                     [](Control* a, Control* b) { return a->TabOrder() < b->TabOrder(); });
    return order;
}

Control* Form::NextInTabOrder(const Control* from, bool forward) const {
    std::vector<Control*> order = TabOrderControls();
    if (!forward) std::reverse(order.begin(), order.end());
    auto start = std::find(order.begin(), order.end(), from);
    // One past from, or the start when from is null or not in the list. With three controls and
    // from at index 1, the loop tries 2, 0, 1: from itself comes last and is returned if nothing
    // else is reachable.
    std::size_t first = start == order.end() ? 0 : (start - order.begin()) + 1;
    for (std::size_t i = 0; i < order.size(); ++i) {
        Control* candidate = order[(first + i) % order.size()];
        if (candidate->Reachable()) return candidate;
    }
    return nullptr;
}

void Form::Created() {
    if (OnCreate) OnCreate(*this);
}

void Form::ControlDestroyed(Control& control) {
    // Clears the pointer so that Show and MoveFocus never follow it to a destroyed control.
    if (activeControl_ == &control) activeControl_ = nullptr;
}

// True only when clientSize_ holds a value, which lets callers dereference it without a further
// check.
bool Form::FixedClient() const { return border_ == FormBorder::Dialog && clientSize_; }

void Form::FirstPlacement() {
    if (FixedClient()) {
        const Size frame = App().GetWidgetset().FrameSize(*this);
        SetBounds({Left(), Top(), clientSize_->Width + frame.Width, clientSize_->Height + frame.Height});
    }
    if (position_ == FormPosition::ScreenCenter) {
        // Remembered so that FrameChanged can tell whether the form still stands where it was
        // centred.
        centredAt_ = Centred({Width(), Height()});
        SetBounds(*centredAt_);
    } else {
        SetBounds(OnScreen(Bounds()));
    }
}

Size Form::ScreenSizeOf(Size outer) const { return App().GetWidgetset().FormScale(*this).Pixels(outer); }

Rect Form::Centred(Size outer) const {
    const Size screen = App().GetWidgetset().ScreenSize(), pixels = ScreenSizeOf(outer);
    // The place is worked out in pixels while the size goes back in units, as bounds hold them.
    return {std::max(0, (screen.Width - pixels.Width) / 2), std::max(0, (screen.Height - pixels.Height) / 2),
            outer.Width, outer.Height};
}

String Drop::Description() const {
    constexpr std::size_t kLongest = 200;
    String text;
    for (const std::vector<String>* items : {&Files, &OtherItems})
        for (const String& item : *items) text += (text.empty() ? "" : " ") + item;
    // Steps by whole characters so the cut never splits one; a two-byte character starting at byte
    // 199 takes end to 201.
    std::size_t end = 0;
    while (end < text.size() && end < kLongest) end += CharacterLength(text, end);
    return end < text.size() ? text.substr(0, end) + "…" : text;
}

Rect Form::OnScreen(Rect bounds) const {
    const Size screen = App().GetWidgetset().ScreenSize(), pixels = ScreenSizeOf({bounds.Width, bounds.Height});
    // The lower limit is applied last, so a box wider than the screen lands at 0. On a screen 1000
    // wide, a box 300 wide at 900 moves to 700.
    bounds.Left = std::max(0, std::min(bounds.Left, screen.Width - pixels.Width));
    bounds.Top = std::max(0, std::min(bounds.Top, screen.Height - pixels.Height));
    return bounds;
}

}  // namespace fw
