// The accessibility plugin, loaded once the desktop's accessibility is on:
// serves the program's nodes through ATK and its AT-SPI bridge, telling the
// desktop what changed after each batch of the program's events.
#include <atk-bridge.h>
#include <atk/atk.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "framework/fltk/accessibility/atk/AtkNodes.h"

namespace fw::accessibility::atk {

namespace {

// The bridge listens to ATK's signals through the toolkit's global event
// listeners: "Toolkit:Type:signal" becomes an emission hook on that signal.
std::map<guint, std::pair<guint, gulong>> listeners;  // id -> signal, hook
// Starts at 1 because AddListener returns 0 for a listener it could not add.
guint nextListener = 1;

// For "Gtk:AtkObject:state-change" the type is AtkObject and the signal state-change; the toolkit
// part is not looked at. A type not yet registered, or a signal it lacks, gives 0.
guint AddListener(GSignalEmissionHook listener, const gchar* eventType) {
    gchar** parts = g_strsplit(eventType, ":", 3);
    guint id = 0;
    if (g_strv_length(parts) == 3) {
        GType type = g_type_from_name(parts[1]);
        guint signal = type ? g_signal_lookup(parts[2], type) : 0;
        if (signal) {
            listeners[id = nextListener++] = {signal, g_signal_add_emission_hook(signal, 0, listener, nullptr, nullptr)};
        }
    }
    g_strfreev(parts);
    return id;
}

void RemoveListener(guint id) {
    auto found = listeners.find(id);
    if (found == listeners.end()) return;
    // Removing a hook takes both the signal and the hook id, which is why the map keeps the pair.
    g_signal_remove_emission_hook(found->second.first, found->second.second);
    listeners.erase(found);
}

AtkObject* GetRoot() { return TheNodes().Root(); }
const gchar* ToolkitName() { return "FLTK"; }
const gchar* ToolkitVersion() { return "1.3"; }

// Puts our functions into ATK's class structure, where the bridge finds them. The class reference
// is never given back, so the structure and these pointers stay.
void InstallUtil() {
    auto* util = ATK_UTIL_CLASS(g_type_class_ref(ATK_TYPE_UTIL));
    util->add_global_event_listener = AddListener;
    util->remove_global_event_listener = RemoveListener;
    util->get_root = GetRoot;
    util->get_toolkit_name = ToolkitName;
    util->get_toolkit_version = ToolkitVersion;
}

// ATK counts in characters while our strings and carets count bytes: "é" is two bytes but one
// character.
long Characters(const std::string& text) { return g_utf8_strlen(text.c_str(), static_cast<gssize>(text.size())); }

// The part that changed: the common start and end left out.
void EmitTextChange(AtkObject* object, const std::string& before, const std::string& after) {
    // From "cat" to "cart" the common start is 2 bytes and the common end 1, so "r" is inserted at
    // 2 and nothing removed. Both ends back off to a whole UTF-8 character: "é" and "è" share
    // their first byte, yet start returns to 0 and the whole letter is replaced.
    std::size_t start = 0;
    while (start < before.size() && start < after.size() && before[start] == after[start]) ++start;
    while (start > 0 && (static_cast<unsigned char>(after[start]) & 0xC0) == 0x80) --start;
    // The end is measured only in what the common start leaves over, so the two never overlap:
    // "aa" to "aaa" has start 2 and tail 0.
    std::size_t tail = 0;
    while (tail < before.size() - start && tail < after.size() - start &&
           before[before.size() - 1 - tail] == after[after.size() - 1 - tail])
        ++tail;
    while (tail > 0 && (static_cast<unsigned char>(after[after.size() - tail]) & 0xC0) == 0x80) --tail;
    gint position = static_cast<gint>(Characters(after.substr(0, start)));
    std::string removed = before.substr(start, before.size() - start - tail);
    std::string inserted = after.substr(start, after.size() - start - tail);
    // The removal goes first, and both use the same position, so a listener can replay the two
    // steps in order on its copy of the text.
    if (!removed.empty())
        g_signal_emit_by_name(object, "text-remove", position, static_cast<gint>(Characters(removed)), removed.c_str());
    if (!inserted.empty())
        g_signal_emit_by_name(object, "text-insert", position, static_cast<gint>(Characters(inserted)),
                              inserted.c_str());
}

void EmitStates(AtkObject* object, const NodeView& before, const NodeView& after) {
    auto state = [&](bool was, bool is, AtkStateType type) {
        if (was != is) atk_object_notify_state_change(object, type, is);
    };
    state(before.States.Enabled, after.States.Enabled, ATK_STATE_ENABLED);
    state(before.States.Enabled, after.States.Enabled, ATK_STATE_SENSITIVE);
    state(before.States.Showing, after.States.Showing, ATK_STATE_SHOWING);
    state(before.Active, after.Active, ATK_STATE_ACTIVE);
    // Losing the focus before gaining it elsewhere: Refresh goes through the
    // losers first.
    state(before.States.Focused, after.States.Focused, ATK_STATE_FOCUSED);
}

// Compares each node's view with the one kept from the last Refresh and sends ATK signals for the
// differences. Dispatch runs GLib's sources from within another event loop, since GLib's own loop
// is not run here.
class AtkBridge : public Bridge {
public:
    // ATK calls GetRoot without any context, so it reaches the nodes through this registration.
    explicit AtkBridge(Tree& tree) : nodes_(tree) { SetNodes(&nodes_); }

    void Refresh() override {
        Tree& tree = nodes_.Source();
        std::vector<NodeId> windows = tree.Windows();
        for (NodeId window : windows) Discover(window);
        // A copy, because nodes are dropped while the loop runs.
        std::vector<std::pair<NodeId, AtkObject*>> objects(nodes_.Objects().begin(), nodes_.Objects().end());
        std::vector<std::pair<AtkObject*, std::pair<NodeView, NodeView>>> gained;
        for (const auto& [node, object] : objects) {
            NodeView view;
            if (!tree.View(node, view)) {
                nodes_.Drop(node);
                continue;
            }
            NodeView before = nodes_.Last(node);
            // The new view is stored before the focus flag is held back below, so the next Refresh
            // compares with the true state.
            nodes_.Last(node) = view;
            if (view.States.Focused && !before.States.Focused) {
                gained.push_back({object, {before, view}});
                // Hides the gain from Emit for now; the pair kept in gained still has it and is
                // sent after the loop.
                view.States.Focused = before.States.Focused;
            }
            Emit(node, object, before, view);
        }
        // New windows are announced before the focus is reported, so that a listener knows the
        // window the focus moves into.
        UpdateWindows(windows);
        for (auto& [object, change] : gained) EmitStates(object, change.first, change.second);
    }

    // Does the work GLib has ready without blocking, then hands back the descriptors and the
    // timeout the caller's loop should wait on. A timeout of -1 is GLib's sign for no limit.
    void Dispatch(std::vector<Wait>& waits, int& timeoutMs) override {
        GMainContext* context = g_main_context_default();
        timeoutMs = 0;
        // The limit keeps a source that is always ready from holding up the caller's loop.
        for (int round = 0; round < 16; ++round) {
            gint priority = 0;
            g_main_context_prepare(context, &priority);
            Query(context, priority, timeoutMs);
            // The zero timeout only collects what is ready now; the real waiting is left to the
            // caller.
            g_poll(fds_.data(), static_cast<guint>(fds_.size()), 0);
            if (!g_main_context_check(context, priority, fds_.data(), static_cast<gint>(fds_.size()))) break;
            g_main_context_dispatch(context);
            // If the rounds run out after a dispatch, the zero tells the caller to come back at
            // once instead of sleeping with work left.
            timeoutMs = 0;
        }
        // Hang-ups and errors count as reasons to read, so the caller wakes for them as well.
        waits.clear();
        for (const GPollFD& fd : fds_)
            waits.push_back({fd.fd, (fd.events & (G_IO_IN | G_IO_PRI | G_IO_HUP | G_IO_ERR)) != 0,
                             (fd.events & G_IO_OUT) != 0});
    }

private:
    // GLib returns how many descriptors it needs even when the array is too small. With room for 4
    // and 6 needed, the second pass asks again with 6, and fds_ ends at the exact count.
    void Query(GMainContext* context, gint priority, int& timeoutMs) {
        gint wanted = static_cast<gint>(std::max<std::size_t>(fds_.size(), 4));
        for (;;) {
            fds_.resize(static_cast<std::size_t>(wanted));
            gint needed = g_main_context_query(context, priority, &timeoutMs, fds_.data(), wanted);
            if (needed <= wanted) {
                fds_.resize(static_cast<std::size_t>(needed));
                return;
            }
            wanted = needed;
        }
    }

    // Makes the objects of a window's nodes, so that a focus or a change
    // is told of a node nobody has asked about yet.
    void Discover(NodeId node) {
        // ObjectOf is called for its effect of making the object; a node without one ends the
        // descent here.
        if (!nodes_.ObjectOf(node)) return;
        for (NodeId child : nodes_.Source().Children(node)) Discover(child);
    }

    void Emit(NodeId node, AtkObject* object, const NodeView& before, const NodeView& after) {
        if (before.Name != after.Name) g_object_notify(G_OBJECT(object), "accessible-name");
        if (after.HasText && before.Text != after.Text) EmitTextChange(object, before.Text, after.Text);
        if (after.HasText && before.Caret != after.Caret) {
            // The caret is a byte offset, so the text before it is counted to get ATK's character
            // offset.
            g_signal_emit_by_name(object, "text-caret-moved",
                                  static_cast<gint>(Characters(after.Text.substr(0, after.Caret))));
        }
        if (after.HasText &&
            (before.SelectionStart != after.SelectionStart || before.SelectionEnd != after.SelectionEnd))
            g_signal_emit_by_name(object, "text-selection-changed");
        if (after.Kind == accessible::Role::ComboBox || after.Kind == accessible::Role::List) {
            int picked = nodes_.Source().SelectedItem(node);
            // The selected item is not part of NodeView, so the last one reported is remembered
            // here per node.
            if (int& last = picked_[node]; last != picked) {
                last = picked;
                g_signal_emit_by_name(object, "selection-changed");
            }
        }
        EmitStates(object, before, after);
        // Only objects that are ATK windows have the activate and deactivate signals.
        if (before.Active != after.Active && ATK_IS_WINDOW(object))
            g_signal_emit_by_name(object, after.Active ? "activate" : "deactivate");
    }

    // Windows shown and hidden: the application's children, and the
    // windows' own create and destroy.
    void UpdateWindows(const std::vector<NodeId>& windows) {
        std::vector<NodeId>& shown = nodes_.ShownWindows;
        // Goes backwards so that erasing does not shift the entries still to be visited. With
        // windows 5, 6 and 7 shown and 5 and 7 gone, the removals are reported at index 2 and then
        // 0.
        for (std::size_t i = shown.size(); i-- > 0;) {
            if (std::find(windows.begin(), windows.end(), shown[i]) != windows.end()) continue;
            AtkObject* window = nodes_.ObjectOf(shown[i]);
            shown.erase(shown.begin() + static_cast<std::ptrdiff_t>(i));
            if (!window) continue;
            g_signal_emit_by_name(nodes_.Root(), "children-changed::remove", static_cast<guint>(i), window);
            g_signal_emit_by_name(window, "destroy");
        }
        for (NodeId node : windows) {
            if (std::find(shown.begin(), shown.end(), node) != shown.end()) continue;
            AtkObject* window = nodes_.ObjectOf(node);
            if (!window) continue;
            // Added before the signals go out, so the reported index is already valid when a
            // listener asks for that child.
            shown.push_back(node);
            g_signal_emit_by_name(nodes_.Root(), "children-changed::add", static_cast<guint>(shown.size() - 1),
                                  window);
            g_signal_emit_by_name(window, "create");
        }
    }

    Nodes nodes_;
    std::vector<GPollFD> fds_;
    std::map<NodeId, int> picked_;
};

}  // namespace

}  // namespace fw::accessibility::atk

// C linkage gives the function a plain name, and the default visibility exports it, so the program
// can look it up after loading the plugin.
extern "C" __attribute__((visibility("default"))) fw::accessibility::Bridge* vokta_accessibility_start(
    fw::accessibility::Tree& tree) {
    using namespace fw::accessibility::atk;
    // GLib requires the thread that prepares, queries and checks a context to own it, as Dispatch
    // does in each round.
    g_main_context_acquire(g_main_context_default());
    // Made once: a later call gets the same bridge, still tied to the first tree, which must
    // therefore outlive its use.
    static std::unique_ptr<AtkBridge> bridge = std::make_unique<AtkBridge>(tree);
    // Must precede the adaptor's start, which asks ATK for the root and adds its listeners through
    // these functions.
    InstallUtil();
    if (atk_bridge_adaptor_init(nullptr, nullptr) != 0) return nullptr;
    return bridge.get();
}
