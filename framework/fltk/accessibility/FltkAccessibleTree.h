#pragma once
// The accessibility plugin's view of the FLTK windows: every widget a node.
// A widget that is a control's peer is described by its model
// (framework/ui/AccessibleDescription.h) and acted on through fw::user; the
// windows FLTK builds without models (message boxes, the file dialog, the
// help viewer) by the kind of their widgets. Widgets are watched, so a node
// whose widget was deleted is gone.
#include <FL/Fl_Widget.H>

#include <functional>
#include <list>
#include <map>
#include <memory>

#include "framework/fltk/accessibility/AccessibilityPlugin.h"

namespace fw::fltk {

class FltkAccessibleTree : public accessibility::Tree {
public:
    FltkAccessibleTree() = default;
    ~FltkAccessibleTree() override;
    FltkAccessibleTree(const FltkAccessibleTree&) = delete;
    FltkAccessibleTree& operator=(const FltkAccessibleTree&) = delete;

    std::vector<accessibility::NodeId> Windows() override;
    std::vector<accessibility::NodeId> Children(accessibility::NodeId node) override;
    accessibility::NodeId Parent(accessibility::NodeId node) override;
    bool View(accessibility::NodeId node, accessibility::NodeView& view) override;
    const std::vector<std::string>& Items(accessibility::NodeId node) override;
    int SelectedItem(accessibility::NodeId node) override;

    void Press(accessibility::NodeId node) override;
    void Pick(accessibility::NodeId node, int item) override;
    void Replace(accessibility::NodeId node, int start, int end, const std::string& text) override;
    void Focus(accessibility::NodeId node) override;
    void Select(accessibility::NodeId node, int start, int end) override;

private:
    struct Watched {
        accessibility::NodeId Id = 0;
        Fl_Widget* Widget = nullptr;  // FLTK clears it when the widget goes
    };

    accessibility::NodeId IdOf(Fl_Widget* widget);
    Fl_Widget* WidgetOf(accessibility::NodeId node) const;
    // Runs action on the node's widget from the loop, if it is still there
    // and not on a window behind a modal one.
    void Later(accessibility::NodeId node, std::function<void(Fl_Widget*)> action);
    // Drops the nodes whose widgets are gone.
    void Prune();

    std::list<Watched> watched_;  // stable addresses, for FLTK to clear
    std::map<accessibility::NodeId, Watched*> byId_;
    std::map<const Fl_Widget*, Watched*> byWidget_;
    accessibility::NodeId nextId_ = 1;
    std::vector<std::string> browserItems_;  // what Items last gave of a list
};

}  // namespace fw::fltk
