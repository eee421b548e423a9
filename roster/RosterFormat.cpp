#include "roster/RosterFormat.h"

#include "components/qovfileio.h"
#include "framework/base/Translation.h"

namespace roster {

fw::String RangeMessage(int maximum) {
    return fw::FormatText(fw::Translate("値が無効です。有効値は（0～%s）です。"), fw::IntToStr(maximum));
}

fw::String RecordName(TQovFileDump& image, int index) {
    image.Offset = index * RecordSize;
    char bytes[NameLength];
    image.ReadBlock(0, bytes, NameLength);
    fw::String name;
    for (char c : bytes)
        if (c != 0) name += c;  // a 0 byte adds nothing and does not end the name
    return name;
}

}  // namespace roster
