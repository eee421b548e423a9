#pragma once
// The failures of the file layer, with their messages, for both platforms'
// implementations and the portable replace.
#include <string>

#include "framework/base/Exception.h"
#include "framework/base/Text.h"
#include "framework/base/Translation.h"

namespace fw {

inline constexpr const char* FileExistsReason = "the file already exists";

inline FileOpenError OpenFailure(const String& name, const std::string& reason) {
    return FileOpenError(FormatText(Translate("ﾌｧｲﾙ %s は開けません"), name), reason);
}

inline FileCreateError CreateFailure(const String& name, const std::string& reason) {
    return FileCreateError(FormatText(Translate("ﾌｧｲﾙ %s を作成できません"), name), reason);
}

inline WriteError WriteFailure(const std::string& reason) { return WriteError(Translate("ｽﾄﾘｰﾑへの書き込みｴﾗｰ"), reason); }

inline NotDurableError NotDurable(const String& name, const std::string& reason) {
    return NotDurableError(FormatText(Translate("ﾌｧｲﾙ %s は書き込みましたが、まだﾃﾞｨｽｸに確実に保存されていません"), name),
                           reason);
}

}  // namespace fw
