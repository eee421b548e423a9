#include "framework/fltk/Xlib.h"  // first: see there

#include "framework/fltk/Peers.h"

#include <functional>
#include <map>
#include <typeindex>

#include "framework/fltk/ButtonPeer.h"
#include "framework/fltk/ComboBoxPeer.h"
#include "framework/fltk/EditPeer.h"
#include "framework/fltk/GroupBoxPeer.h"
#include "framework/fltk/ImagePeer.h"
#include "framework/fltk/LabelPeer.h"
#include "framework/fltk/MemoPeer.h"
#include "framework/fltk/PaintBoxPeer.h"
#include "framework/fltk/PanelPeer.h"
#include "framework/fltk/StatusBarPeer.h"

namespace fw::fltk {

namespace {

using PeerFactory = std::function<std::unique_ptr<ControlPeerBase>(Control&, FormPeer&)>;

template <typename Peer, typename Model = typename Peer::ModelType>
std::pair<const std::type_index, PeerFactory> Kind() {
    return {typeid(Model), [](Control& control, FormPeer& form) -> std::unique_ptr<ControlPeerBase> {
                return std::make_unique<Peer>(static_cast<Model&>(control), form);
            }};
}

const std::map<std::type_index, PeerFactory>& Factories() {
    static const std::map<std::type_index, PeerFactory> factories = {
        Kind<ButtonPeer>(), Kind<ComboBoxPeer>(), Kind<EditPeer>(),     Kind<GroupBoxPeer>(),
        Kind<ImagePeer>(),  Kind<LabelPeer>(),    Kind<MemoPeer>(),     Kind<PaintBoxPeer>(),
        Kind<PanelPeer>(),  Kind<StatusBarPeer>(),
    };
    return factories;
}

}  // namespace

std::unique_ptr<ControlPeerBase> MakePeer(Control& control, FormPeer& form) {
    auto factory = Factories().find(typeid(control));
    return factory == Factories().end() ? nullptr : factory->second(control, form);
}

}  // namespace fw::fltk
