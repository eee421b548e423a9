#pragma once
// Base of every visible control: a plain model of the state the program
// reads and writes. A program write never raises a user event; the
// widgetset mirrors the model through the control's peer.
#include <functional>
#include <memory>
#include <vector>

#include "framework/base/Component.h"
#include "framework/base/Font.h"
#include "framework/base/Geometry.h"

namespace fw {

class Form;

using NotifyEvent = std::function<void(Component& sender)>;

enum class Align { None, Bottom };

// The widgetset's counterpart of a control; told whenever the model changes.
class ControlPeer {
public:
    virtual ~ControlPeer() = default;
    virtual void Sync() = 0;
};

class Control : public Component {
public:
    explicit Control(Component* owner);
    ~Control() override;

    Control* Parent() const { return parent_; }
    void SetParent(Control* parent);
    const std::vector<Control*>& Children() const { return children_; }
    // The form this control sits on (itself for a form).
    Form* ParentForm();

    Rect Bounds() const { return bounds_; }
    // The bounds in the coordinates of the ancestor top (of the outermost
    // parent when top is nullptr or not an ancestor): each parent's offset
    // below top added.
    Rect BoundsWithin(const Control* top) const;
    void SetBounds(const Rect& bounds);
    int Left() const { return bounds_.Left; }
    int Top() const { return bounds_.Top; }
    int Width() const { return bounds_.Width; }
    int Height() const { return bounds_.Height; }
    void SetLeft(int left);
    void SetTop(int top);
    void SetWidth(int width);
    void SetHeight(int height);

    const String& Text() const { return text_; }
    virtual void SetText(const String& text);

    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool Visible() const { return visible_; }
    void SetVisible(bool visible);
    // True when this control and all its parents are enabled and visible.
    bool Reachable() const;

    const Font& GetFont() const { return font_; }
    void SetFont(const Font& font);

    Align GetAlign() const { return align_; }
    void SetAlign(Align align);

    // Keyboard order among the controls of a form; -1 for controls that
    // never take the focus.
    int TabOrder() const { return tabOrder_; }
    void SetTabOrder(int order);
    bool Focusable() const { return tabOrder_ >= 0; }

    NotifyEvent OnExit;

    ControlPeer* Peer() const { return peer_.get(); }
    void SetPeer(std::unique_ptr<ControlPeer> peer);

protected:
    void Changed();

private:
    Control* parent_ = nullptr;
    std::vector<Control*> children_;
    Rect bounds_;
    String text_;
    bool enabled_ = true;
    bool visible_ = true;
    Font font_;
    Align align_ = Align::None;
    int tabOrder_ = -1;
    std::unique_ptr<ControlPeer> peer_;
};

}  // namespace fw
