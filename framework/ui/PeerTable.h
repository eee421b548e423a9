#pragma once
// What every real widgetset does alike with peers: one table from a control
// model's class to the maker of its peer, the walk that gives each control
// of a form its peer, and the form's peer made on first use. The widgetset
// supplies its peer base (PeerBase) and form peer (FormPeer).
#include <initializer_list>
#include <map>
#include <memory>
#include <typeindex>
#include <typeinfo>
#include <utility>

#include "framework/ui/Form.h"

namespace fw {

template <typename PeerBase, typename FormPeer>
class PeerTable {
public:
    using Maker = std::unique_ptr<PeerBase> (*)(Control&, FormPeer&);
    using Entry = std::pair<const std::type_index, Maker>;

    // The row for models of class Model, shown by peers of class Peer.
    template <typename Model, typename Peer>
    static Entry Kind() {
        return {typeid(Model), [](Control& control, FormPeer& form) -> std::unique_ptr<PeerBase> {
                    return std::make_unique<Peer>(static_cast<Model&>(control), form);
                }};
    }

    PeerTable(std::initializer_list<Entry> rows) : rows_(rows) {}

    // nullptr for a kind that shows nothing.
    std::unique_ptr<PeerBase> Make(Control& control, FormPeer& form) const {
        auto row = rows_.find(typeid(control));
        return row == rows_.end() ? nullptr : row->second(control, form);
    }

    // Gives every control below parent its peer, parents before children,
    // each synced as it is made. before runs ahead of each peer's making.
    void Build(Control& parent, FormPeer& form) const {
        Build(parent, form, [] {});
    }
    template <typename Before>
    void Build(Control& parent, FormPeer& form, Before before) const {
        for (Control* child : parent.Children()) {
            before();
            std::unique_ptr<PeerBase> peer = Make(*child, form);
            if (!peer) continue;
            PeerBase* raw = peer.get();
            child->SetPeer(std::move(peer));
            raw->Sync();
            Build(*child, form, before);
        }
    }

private:
    std::map<std::type_index, Maker> rows_;
};

// The form's peer of class FormPeer, made with its window and its controls'
// peers (FormPeer::Build) on first use.
template <typename FormPeer>
FormPeer& EnsurePeer(Form& form) {
    if (auto* peer = dynamic_cast<FormPeer*>(form.Peer())) return *peer;
    auto peer = std::make_unique<FormPeer>(form);
    FormPeer& raw = *peer;
    form.SetPeer(std::move(peer));
    raw.Build();
    raw.Sync();
    return raw;
}

}  // namespace fw
