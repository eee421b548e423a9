#include "framework/fltk/Xlib.h"  // first: see there

#include "framework/fltk/Peers.h"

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

std::unique_ptr<ControlPeerBase> MakePeer(Control& control, FormPeer& form) {
    if (auto* c = dynamic_cast<Edit*>(&control)) return std::make_unique<EditPeer>(*c, form);
    if (auto* c = dynamic_cast<ComboBox*>(&control)) return std::make_unique<ComboBoxPeer>(*c, form);
    if (auto* c = dynamic_cast<Button*>(&control)) return std::make_unique<ButtonPeer>(*c, form);
    if (auto* c = dynamic_cast<Label*>(&control)) return std::make_unique<LabelPeer>(*c, form);
    if (auto* c = dynamic_cast<GroupBox*>(&control)) return std::make_unique<GroupBoxPeer>(*c, form);
    if (auto* c = dynamic_cast<Panel*>(&control)) return std::make_unique<PanelPeer>(*c, form);
    if (auto* c = dynamic_cast<StatusBar*>(&control)) return std::make_unique<StatusBarPeer>(*c, form);
    if (auto* c = dynamic_cast<Image*>(&control)) return std::make_unique<ImagePeer>(*c, form);
    if (auto* c = dynamic_cast<Memo*>(&control)) return std::make_unique<MemoPeer>(*c, form);
    if (auto* c = dynamic_cast<PaintBox*>(&control)) return std::make_unique<PaintBoxPeer>(*c, form);
    return nullptr;
}

}  // namespace fw::fltk
