// The accessibility plugin, loaded once the desktop's accessibility is on:
// serves the program's nodes through ATK and its AT-SPI bridge, telling the
// desktop what changed after each batch of the program's events.
#include <atk-bridge.h>
#include <atk/atk.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "framework/fltk/accessibility/atk/AtkNodes.h"
#include "framework/fltk/accessibility/atk/AtkObjects.h"
#include "framework/fltk/accessibility/atk/Telling.h"

namespace fw::accessibility::atk {

namespace {

// The bridge listens to ATK's signals through the toolkit's global event
// listeners: "Toolkit:Type:signal" becomes an emission hook on that signal.
std::map<guint, std::pair<guint, gulong>> listeners;  // id -> signal, hook
// Starts at 1, because AddListener returns 0 when it has hooked nothing.
guint nextListener = 1;
// The bridge listens only while a reader is there (it learns of one some
// time after it started, or when one starts later): what was told before
// went nowhere, so the window and the focus are told again once it does.
bool listeningAfresh = false;

// In "Atk:AtkObject:state-change" the first part is not looked at, the second names the type and
// the third the signal. Fewer than three parts, a type not registered or a signal the type lacks
// gives 0.
guint AddListener(GSignalEmissionHook listener, const gchar* eventType) {
    gchar** parts = g_strsplit(eventType, ":", 3);
    guint id = 0;
    if (g_strv_length(parts) == 3) {
        GType type = g_type_from_name(parts[1]);
        guint signal = type ? g_signal_lookup(parts[2], type) : 0;
        if (signal) {
            // Set only when the first listener arrives, not for those that join it; Refresh reads
            // the flag and clears it.
            listeningAfresh = listeningAfresh || listeners.empty();
            listeners[id = nextListener++] = {signal, g_signal_add_emission_hook(signal, 0, listener, nullptr, nullptr)};
        }
    }
    g_strfreev(parts);
    return id;
}

void RemoveListener(guint id) {
    auto found = listeners.find(id);
    if (found == listeners.end()) return;
    g_signal_remove_emission_hook(found->second.first, found->second.second);
    listeners.erase(found);
}

AtkObject* GetRoot() { return TheNodes().Root(); }
const gchar* ToolkitName() { return "FLTK"; }
const gchar* ToolkitVersion() { return "1.3"; }

void InstallUtil() {
    // The class reference is kept on purpose, so that the class and the functions put into it
    // stay.
    auto* util = ATK_UTIL_CLASS(g_type_class_ref(ATK_TYPE_UTIL));
    util->add_global_event_listener = AddListener;
    util->remove_global_event_listener = RemoveListener;
    util->get_root = GetRoot;
    util->get_toolkit_name = ToolkitName;
    util->get_toolkit_version = ToolkitVersion;
}

// NodeView counts bytes and ATK counts characters: "é" is two bytes but one character.
long Characters(const std::string& text) { return g_utf8_strlen(text.c_str(), static_cast<gssize>(text.size())); }

// The part that changed: the common start and end left out.
void EmitTextChange(AtkObject* object, const std::string& before, const std::string& after) {
    // From "cat" to "cart" the common start is "ca" and the common end "t", so "r" is inserted at
    // position 2 and nothing is removed. Both ends are moved off the middle of a UTF-8 character:
    // "é" and "è" share their first byte, so start goes back from 1 to 0 and the whole character
    // is replaced.
    std::size_t start = 0;
    while (start < before.size() && start < after.size() && before[start] == after[start]) ++start;
    while (start > 0 && (static_cast<unsigned char>(after[start]) & 0xC0) == 0x80) --start;
    std::size_t tail = 0;
    // The end may use only what the start has left over. From "aa" to "aaa" start is 2, nothing of
    // the old text remains for the tail, and one "a" is inserted at 2.
    while (tail < before.size() - start && tail < after.size() - start &&
           before[before.size() - 1 - tail] == after[after.size() - 1 - tail])
        ++tail;
    while (tail > 0 && (static_cast<unsigned char>(after[after.size() - tail]) & 0xC0) == 0x80) --tail;
    // Counted in the part that both texts share, so the same position holds for the removal, told
    // first, and for the insertion.
    gint position = static_cast<gint>(Characters(after.substr(0, start)));
    std::string removed = before.substr(start, before.size() - start - tail);
    std::string inserted = after.substr(start, after.size() - start - tail);
    if (!removed.empty())
        g_signal_emit_by_name(object, "text-remove", position, static_cast<gint>(Characters(removed)), removed.c_str());
    if (!inserted.empty())
        g_signal_emit_by_name(object, "text-insert", position, static_cast<gint>(Characters(inserted)),
                              inserted.c_str());
}

// Every state that came or went but the focus and the activation, which
// are told in their own steps.
void EmitStates(AtkObject* object, const NodeView& before, const NodeView& after) {
    std::vector<AtkStateType> was = StateTypesOf(before), is = StateTypesOf(after);
    auto has = [](const std::vector<AtkStateType>& states, AtkStateType state) {
        return std::find(states.begin(), states.end(), state) != states.end();
    };
    // Compares the ATK states derived from both views and sends one notification for each that
    // differs, with its new value.
    for (int type = ATK_STATE_INVALID; type < ATK_STATE_LAST_DEFINED; ++type) {
        auto state = static_cast<AtkStateType>(type);
        if (state != ATK_STATE_FOCUSED && state != ATK_STATE_ACTIVE && has(was, state) != has(is, state))
            atk_object_notify_state_change(object, state, has(is, state));
    }
}

// Keeps what the desktop was last told and the last pick of each list, so that Refresh can send
// the differences. Dispatch turns GLib's default loop by hand, without blocking, so that it can
// live inside the program's own loop.
class AtkBridge : public Bridge {
public:
    explicit AtkBridge(Tree& tree) : nodes_(tree) { SetNodes(&nodes_); }

    void Refresh() override {
        std::vector<NodeId> windows = nodes_.Source().Windows();
        // Comes before the views are compared, so that the window and the focus show up as changes
        // again; the exchange makes it happen once for each fresh start of listening.
        if (std::exchange(listeningAfresh, false)) nodes_.ForgetWhatWasTold();
        // The order counts: windows that went are told while their objects still exist, since
        // ReadChanges drops those; Discover comes before ReadChanges, so that new nodes are among
        // the objects it reads.
        TellWindowsGone(windows);
        for (NodeId window : windows) Discover(window);
        std::vector<NodeChange> changes = ReadChanges();
        std::vector<NodeId> shown = WindowsShown(windows);
        std::map<NodeId, const NodeChange*> byNode;
        // Points into changes, which must not grow from here on.
        for (const NodeChange& change : changes) byNode[change.Node] = &change;
        for (const Told& told : Telling(changes, shown)) {
            if (auto found = byNode.find(told.Node); found != byNode.end())
                Emit(told.What, nodes_.ObjectOf(told.Node), *found->second);
        }
    }

    void Dispatch(std::vector<Wait>& waits, int& timeoutMs) override {
        GMainContext* context = g_main_context_default();
        timeoutMs = 0;
        // At most 16 rounds, so that a busy source cannot keep the program from its own events. If
        // the limit ends the loop, timeoutMs is 0 and the caller comes back at once; if nothing is
        // due, it keeps the wait that Query found.
        for (int round = 0; round < 16; ++round) {
            gint priority = 0;
            g_main_context_prepare(context, &priority);
            Query(context, priority, timeoutMs);
            // Polls with a timeout of 0: the actual waiting is left to the program's loop.
            g_poll(fds_.data(), static_cast<guint>(fds_.size()), 0);
            if (!g_main_context_check(context, priority, fds_.data(), static_cast<gint>(fds_.size()))) break;
            g_main_context_dispatch(context);
            timeoutMs = 0;
        }
        waits.clear();
        for (const GPollFD& fd : fds_)
            waits.push_back({fd.fd, (fd.events & (G_IO_IN | G_IO_PRI | G_IO_HUP | G_IO_ERR)) != 0,
                             (fd.events & G_IO_OUT) != 0});
    }

private:
    // GLib returns how many descriptors it has, even when the array is too short: with room for 4
    // and 6 needed, the second round asks with 6. Cutting the array to the needed size keeps stale
    // entries out of the poll and out of the waits.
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
        if (!nodes_.ObjectOf(node)) return;
        for (NodeId child : nodes_.Source().Children(node)) Discover(child);
    }

    // Every node as it was told and as it is now; the nodes gone dropped.
    std::vector<NodeChange> ReadChanges() {
        std::vector<NodeChange> changes;
        // Walks a copy, because Drop takes nodes away while the loop runs.
        std::vector<std::pair<NodeId, AtkObject*>> objects(nodes_.Objects().begin(), nodes_.Objects().end());
        for (const auto& [node, object] : objects) {
            NodeView view;
            if (!nodes_.Source().View(node, view)) {
                nodes_.Drop(node);
                continue;
            }
            // The old view has to go into the change before the next line overwrites it with the
            // new one.
            changes.push_back({node, nodes_.Last(node), view, PickChanged(node, view)});
            nodes_.Last(node) = view;
        }
        return changes;
    }

    bool PickChanged(NodeId node, const NodeView& view) {
        if (view.Kind != accessible::Role::ComboBox && view.Kind != accessible::Role::List) return false;
        int picked = nodes_.Source().SelectedItem(node);
        // A list seen for the first time is entered with its present pick, which is no change:
        // first seen with 2 gives false, and a later 3 gives true once.
        int& last = picked_.try_emplace(node, picked).first->second;
        bool changed = last != picked;
        last = picked;
        return changed;
    }

    void Emit(Tell what, AtkObject* object, const NodeChange& change) {
        const NodeView &before = change.Before, &after = change.After;
        switch (what) {
        case Tell::Name: g_object_notify(G_OBJECT(object), "accessible-name"); break;
        case Tell::Text: EmitTextChange(object, before.Text, after.Text); break;
        case Tell::States:
            EmitStates(object, before, after);
            break;
        case Tell::Picked: g_signal_emit_by_name(object, "selection-changed"); break;
        case Tell::FocusLost:
        case Tell::FocusGained:
            // Lost and gained share this call, as the new view says which of the two it is.
            atk_object_notify_state_change(object, ATK_STATE_FOCUSED, after.States.Focused);
            break;
        case Tell::Deactivated:
        case Tell::Activated:
            atk_object_notify_state_change(object, ATK_STATE_ACTIVE, after.Active);
            // The activate and deactivate signals belong to ATK's window interface, so other
            // objects get the state change alone.
            if (ATK_IS_WINDOW(object)) g_signal_emit_by_name(object, after.Active ? "activate" : "deactivate");
            break;
        case Tell::WindowShown: TellWindowShown(object); break;
        case Tell::Caret:
            // The caret is a byte offset: 3 in "aéb" is told as 2 characters.
            g_signal_emit_by_name(object, "text-caret-moved",
                                  static_cast<gint>(Characters(after.Text.substr(0, after.Caret))));
            break;
        case Tell::TextSelection: g_signal_emit_by_name(object, "text-selection-changed"); break;
        }
    }

    // The windows no longer shown leave the application's children and are
    // destroyed, before their objects turn defunct.
    void TellWindowsGone(const std::vector<NodeId>& windows) {
        std::vector<NodeId>& shown = nodes_.ShownWindows;
        // Goes from back to front, so that an erasure leaves the indexes still to come unchanged:
        // if the first and third of three windows go, index 2 is told, then 0.
        for (std::size_t i = shown.size(); i-- > 0;) {
            if (std::find(windows.begin(), windows.end(), shown[i]) != windows.end()) continue;
            AtkObject* window = nodes_.Known(shown[i]);
            // Erased before the signal, so that a reader that asks for the children in answer no
            // longer finds the window.
            shown.erase(shown.begin() + static_cast<std::ptrdiff_t>(i));
            if (!window) continue;
            g_signal_emit_by_name(nodes_.Root(), "children-changed::remove", static_cast<guint>(i), window);
            g_signal_emit_by_name(window, "destroy");
        }
    }

    // The windows the desktop has not been told of yet, added to those shown.
    std::vector<NodeId> WindowsShown(const std::vector<NodeId>& windows) {
        std::vector<NodeId> added;
        std::vector<NodeId>& shown = nodes_.ShownWindows;
        for (NodeId node : windows) {
            // A window without an object is passed over but not entered as shown, so the next
            // Refresh tries it again.
            if (std::find(shown.begin(), shown.end(), node) != shown.end() || !nodes_.Known(node)) continue;
            shown.push_back(node);
            added.push_back(node);
        }
        return added;
    }

    void TellWindowShown(AtkObject* window) {
        auto& shown = nodes_.ShownWindows;
        // WindowsShown has already entered the window, so its position is there to be found.
        auto at = std::find(shown.begin(), shown.end(), IdOf(window));
        g_signal_emit_by_name(nodes_.Root(), "children-changed::add", static_cast<guint>(at - shown.begin()), window);
        g_signal_emit_by_name(window, "create");
    }

    Nodes nodes_;
    std::vector<GPollFD> fds_;
    std::map<NodeId, int> picked_;
};

}  // namespace

}  // namespace fw::accessibility::atk

extern "C" __attribute__((visibility("default"))) fw::accessibility::Bridge* vokta_accessibility_start(
    fw::accessibility::Tree& tree) {
    using namespace fw::accessibility::atk;
    // This thread must own the default context to prepare, check and dispatch it by hand in
    // Dispatch.
    g_main_context_acquire(g_main_context_default());
    // Made before InstallUtil, whose root function relies on the nodes the bridge sets up. Being
    // static, it outlives this call, and a second call would get the same bridge with the first
    // tree.
    static std::unique_ptr<AtkBridge> bridge = std::make_unique<AtkBridge>(tree);
    // Has to come before the adaptor starts, which finds the root and adds its listeners through
    // these functions.
    InstallUtil();
    if (atk_bridge_adaptor_init(nullptr, nullptr) != 0) return nullptr;
    return bridge.get();
}
