/*
 * Ties each kind of control model to the peer class that shows it, in one table that callers share
 * by reference.
 */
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

const PeerTable<ControlPeerBase, FormPeer>& Peers() {
    using Table = PeerTable<ControlPeerBase, FormPeer>;
    // Built on the first call and constant afterwards. Each entry names a model class and its
    // peer, so a new kind of control needs its peer's header included above and an entry here.
    static const Table table = {
        Table::Kind<Button, ButtonPeer>(),       Table::Kind<ComboBox, ComboBoxPeer>(),
        Table::Kind<Edit, EditPeer>(),           Table::Kind<GroupBox, GroupBoxPeer>(),
        Table::Kind<Image, ImagePeer>(),         Table::Kind<Label, LabelPeer>(),
        Table::Kind<Memo, MemoPeer>(),           Table::Kind<PaintBox, PaintBoxPeer>(),
        Table::Kind<Panel, PanelPeer>(),         Table::Kind<StatusBar, StatusBarPeer>(),
    };
    return table;
}

}  // namespace fw::fltk
