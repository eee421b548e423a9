/*
 * Pairs each control class listed with the Win32 peer class that serves it, in a single table
 * shared by the callers.
 */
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

const PeerTable<ControlPeerBase, FormPeer>& Peers() {
    using Table = PeerTable<ControlPeerBase, FormPeer>;
    // Built on the first call and kept until the program ends, so callers may hold on to the
    // reference. A control kind is in the table only if its pair is listed here, with its peer's
    // header included above.
    static const Table table = {
        Table::Kind<Button, ButtonPeer>(),       Table::Kind<ComboBox, ComboBoxPeer>(),
        Table::Kind<Edit, EditPeer>(),           Table::Kind<GroupBox, GroupBoxPeer>(),
        Table::Kind<Image, ImagePeer>(),         Table::Kind<Label, LabelPeer>(),
        Table::Kind<Memo, MemoPeer>(),           Table::Kind<PaintBox, PaintBoxPeer>(),
        Table::Kind<Panel, PanelPeer>(),         Table::Kind<StatusBar, StatusBarPeer>(),
    };
    return table;
}

}  // namespace fw::win32
