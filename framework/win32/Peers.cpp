#include "framework/win32/Peers.h"

#include "framework/win32/ButtonPeer.h"
#include "framework/win32/ComboBoxPeer.h"
#include "framework/win32/EditPeer.h"
#include "framework/win32/GroupBoxPeer.h"
#include "framework/win32/ImagePeer.h"
#include "framework/win32/LabelPeer.h"
#include "framework/win32/MemoPeer.h"
#include "framework/win32/PaintBoxPeer.h"
#include "framework/win32/PanelPeer.h"
#include "framework/win32/StatusBarPeer.h"

namespace fw::win32 {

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

}  // namespace fw::win32
