#include "components/qovbkup.h"

#include "framework/base/Exception.h"
#include "framework/base/Translation.h"
#include "framework/system/FileCopy.h"
#include "framework/system/FileSystem.h"

namespace {

// A path split into its four parts the way the run-time library splits it.
struct PathParts {
    fw::String drive;      // "X:"
    fw::String directory;  // up to and including the last "\" or "/"
    fw::String baseName;   // the last component up to its last "."
    fw::String extension;  // from that "." on
    bool hasWildcard = false;
};

bool IsSeparator(char c) { return c == '\\' || c == '/'; }

// Splits the whole path, however long, so that a backup is always beside
// its file. The second byte of a Shift-JIS double-byte character is never
// taken for a separator, ":", "." or a wildcard: only the positions of
// single-byte characters are considered.
PathParts SplitPath(const fw::String& path) {
    PathParts parts;
    size_t start = 0;
    if (path.size() >= 2 && path[1] == ':' && !fw::IsLeadByte(static_cast<unsigned char>(path[0]))) {
        parts.drive = path.substr(0, 2);
        start = 2;
    }

    size_t componentStart = start;  // just after the last separator
    size_t lastDot = fw::String::npos;
    for (size_t i = start; i < path.size(); ++i) {
        if (fw::IsLeadByte(static_cast<unsigned char>(path[i]))) {
            ++i;
        } else if (IsSeparator(path[i])) {
            componentStart = i + 1;
            lastDot = fw::String::npos;
        } else if (path[i] == '.') {
            lastDot = i;
        }
    }

    const fw::String component = path.substr(componentStart);
    if (component == "." || component == "..") componentStart = path.size();
    parts.directory = path.substr(start, componentStart - start);
    if (componentStart == path.size()) return parts;

    const size_t nameEnd = lastDot == fw::String::npos ? path.size() : lastDot;
    parts.baseName = path.substr(componentStart, nameEnd - componentStart);
    parts.extension = path.substr(nameEnd);
    for (size_t i = componentStart; i < path.size(); ++i) {
        if (fw::IsLeadByte(static_cast<unsigned char>(path[i]))) ++i;
        else if (path[i] == '*' || path[i] == '?') parts.hasWildcard = true;
    }
    return parts;
}

// What a copy came to.
struct CopyResult {
    bool done = true;     // the destination holds the copy
    bool flushed = true;  // and is safely on the disk
    std::string reason;   // the system's reason when not
};

CopyResult Copy(const fw::String& source, const fw::String& destination, fw::CopiedPermissions use) {
    try {
        fw::CopyFileSafely(source, destination, use);
        return {};
    } catch (const fw::NotDurableError& failure) {
        return {true, false, failure.Reason()};
    } catch (const fw::Exception& failure) {
        return {false, false, failure.Reason()};
    }
}

// Reports a copy in the component's properties; true when it was made.
bool Finish(TQovBackUpFile& component, const CopyResult& result, const fw::String& failure) {
    component.Flushed = result.flushed;
    if (result.flushed) return true;
    if (!result.done) component.ErrMsg = failure;
    component.ErrReason = result.reason;
    return result.done;
}

}  // namespace

TQovBackUpFile::TQovBackUpFile(fw::Component* owner) : fw::Component(owner) {}

bool TQovBackUpFile::BackUp() {
    const fw::String original = fw::Trim(OrgFileName);
    if (original.empty()) {
        ErrMsg = fw::Translate("バックアップ対象のファイル名が指定されていません。");
        return false;
    }
    if (fw::Trim(BackUpFileName).empty()) {
        BackUpFileName = MakeBackUpFileName(original);
        if (fw::Trim(BackUpFileName).empty()) return false;
    }
    return Finish(*this, Copy(original, fw::Trim(BackUpFileName), fw::CopiedPermissions::ForEveryFile),
                  fw::Translate("バックアップ処理でエラーが発生しました。"));
}

bool TQovBackUpFile::Restore() {
    const fw::String original = fw::Trim(OrgFileName);
    const fw::String backup = fw::Trim(BackUpFileName);
    if (original.empty()) {
        ErrMsg = fw::Translate("復元先のファイル名が指定されていません。");
        return false;
    }
    if (backup.empty()) {
        ErrMsg = fw::Translate("復元もとのファイル名が指定されていません。");
        return false;
    }
    return Finish(*this, Copy(backup, original, fw::CopiedPermissions::ForNewFile), fw::Translate("復元処理でエラーが発生しました。"));
}

bool TQovBackUpFile::DeleteBackUp() {
    const fw::String backup = fw::Trim(BackUpFileName);
    if (backup.empty()) {
        ErrMsg = fw::Translate("削除するファイル名が指定されていません。");
        return false;
    }
    fw::RemoveFile(backup);  // a backup that is not there is as good as deleted
    return true;
}

fw::String TQovBackUpFile::MakeBackUpFileName(const fw::String& name) {
    const PathParts parts = SplitPath(name);
    if (parts.hasWildcard) {
        ErrMsg = fw::Translate("ファイル名にワイルドカードが含まれています。");
        return "";
    }
    fw::String result = parts.drive + parts.directory + parts.baseName;
    if (result.empty()) result = "~QOVBKUP";
    return result + ".BAK";
}
