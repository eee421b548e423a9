#pragma once
// A top-level window: its controls, its focus, and its life from creation
// to close.
#include <functional>
#include <map>
#include <optional>
#include <stdexcept>
#include <vector>

#include "framework/ui/Control.h"

namespace fw {

enum class FormPosition { Designed, ScreenCenter };
enum class FormBorder { Sizeable, Dialog };
enum class CloseAction { None, Hide };

using CloseEvent = std::function<void(Component& sender, CloseAction& action)>;

// What the user dropped on a window: the files among it, and whether
// anything that is not a file came with them.
struct Drop {
    std::vector<String> Files;
    // What is not a file (a web address, a piece of text), as it came.
    std::vector<String> OtherItems;

    // The drop as a message names it: its items one after another, cut
    // short after some 200 bytes.
    String Description() const;
};
using DropEvent = std::function<void(Component& sender, const Drop& drop)>;

// The handlers a window description may bind events to, by name.
struct EventHandlers {
    std::map<String, NotifyEvent> Notify;
    std::map<String, CloseEvent> Close;
    std::map<String, DropEvent> Drop;
};

class Form : public Control {
public:
    explicit Form(Component* owner);
    ~Form() override;

    FormPosition Position() const { return position_; }
    void SetPosition(FormPosition position) { position_ = position; }
    FormBorder Border() const { return border_; }
    void SetBorder(FormBorder border);

    // Left and Top are the outer box's place on the screen in pixels, which
    // do not change with the scale; Width and Height its size in units.
    // The inner area, in units; Width and Height are the outer size with
    // the frame. A fixed (dialog) frame keeps a client size that was set,
    // whatever outer size is set later.
    Size ClientSize();
    void SetClientSize(Size size);
    // The widgetset found another frame around the window than before (a
    // window manager framed it). A client size that was set and still
    // stands under the old frame stays, the outer box growing by the
    // difference; else the outer box stays. A form centred when shown and
    // not moved since is centred again on its outer size; one that grew is
    // kept on the screen.
    void FrameChanged(Size before);

    NotifyEvent OnCreate;
    CloseEvent OnClose;
    // Something was dropped on the window; a window without it takes no drops.
    DropEvent OnDrop;

    bool Showing() const { return showing_; }
    // Shows the window. The first time it is centred when Position asks
    // for it, and otherwise moved onto the screen as little as it takes.
    void Show();
    void Hide();
    // Runs OnClose; unless it refuses, hides the window and, for the main
    // form, ends the program.
    void Close();
    // Shows the window and returns once it has closed.
    void ShowModal();

    Control* ActiveControl() const { return activeControl_; }
    // The focus door: runs the leaving control's OnExit first and moves the
    // focus only if that raised nothing. Use fw::user for user actions.
    bool MoveFocus(Control& to);
    // The next control in keyboard order that can take the focus, wrapping
    // round; nullptr when there is none.
    Control* NextInTabOrder(const Control* from, bool forward) const;

    // The owned control named name, of kind T; throws if there is none.
    template <typename T>
    T& Find(const String& name) {
        if (auto* found = dynamic_cast<T*>(FindComponent(name))) return *found;
        throw std::logic_error("window " + Name + " has no control " + name + " of that kind");
    }

    // Raises OnCreate; the derived window calls it last in its constructor.
    void Created();

    void ControlDestroyed(Control& control);

protected:
    // A handler method of the derived window, for its EventHandlers.
    template <typename Window>
    NotifyEvent Bind(void (Window::*handler)(Component&)) {
        return [this, handler](Component& sender) { (static_cast<Window*>(this)->*handler)(sender); };
    }
    template <typename Window>
    CloseEvent Bind(void (Window::*handler)(Component&, CloseAction&)) {
        return [this, handler](Component& sender, CloseAction& action) {
            (static_cast<Window*>(this)->*handler)(sender, action);
        };
    }
    template <typename Window>
    DropEvent Bind(void (Window::*handler)(Component&, const Drop&)) {
        return [this, handler](Component& sender, const Drop& drop) {
            (static_cast<Window*>(this)->*handler)(sender, drop);
        };
    }

private:
    bool FixedClient() const;
    void FirstPlacement();
    // An outer size in units on the screen, in pixels.
    Size ScreenSizeOf(Size outer) const;
    // The outer box centred on the screen, never above or left of it.
    Rect Centred(Size outer) const;
    // The box moved as little as it takes to lie on the screen; one larger
    // than the screen is kept at its top or left edge.
    Rect OnScreen(Rect bounds) const;
    std::vector<Control*> TabOrderControls() const;

    FormPosition position_ = FormPosition::Designed;
    FormBorder border_ = FormBorder::Sizeable;
    bool showing_ = false;
    bool shownBefore_ = false;
    Control* activeControl_ = nullptr;
    std::optional<Size> clientSize_;   // as set by SetClientSize
    std::optional<Rect> centredAt_;    // the bounds the centring gave
};

}  // namespace fw
