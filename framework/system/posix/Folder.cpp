#include "framework/system/Folder.h"

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "framework/system/Encoding.h"
#include "framework/system/SystemPath.h"

namespace fw {

namespace {

bool IsDirectory(const std::string& path) {
    struct stat status {};
    return stat(path.c_str(), &status) == 0 && S_ISDIR(status.st_mode);
}

// The CP932 form of a UTF-8 name; false when a character does not convert.
bool ToCp932(const std::string& utf8, String& cp932) {
    int replaced = 0;
    cp932 = Utf8ToCp932(utf8, &replaced);
    return replaced == 0;
}

}  // namespace

std::vector<FolderEntry> ReadFolder(const String& folder) {
    std::vector<FolderEntry> entries;
    std::string path = ToSystemPath(folder);
    std::unique_ptr<DIR, int (*)(DIR*)> dir(opendir(path.c_str()), closedir);
    if (!dir) return entries;
    if (path.empty() || path.back() != '/') path += '/';
    while (dirent* entry = readdir(dir.get())) {
        std::string name = entry->d_name;
        if (name == "." || name == "..") continue;
        FolderEntry converted;
        if (!ToCp932(name, converted.Name)) continue;
        // The entry's own type where the file system gives it (a folder of
        // thousands of saves then costs no call per file); a link, or an
        // unknown type, is looked up.
        const bool known = entry->d_type != DT_UNKNOWN && entry->d_type != DT_LNK;
        converted.Folder = known ? entry->d_type == DT_DIR : IsDirectory(path + name);
        entries.push_back(std::move(converted));
    }
    return entries;
}

bool FolderExists(const String& path) { return !path.empty() && IsDirectory(ToSystemPath(path)); }

String RealFolder(const String& path) {
    std::unique_ptr<char, void (*)(void*)> real(realpath(ToSystemPath(path).c_str(), nullptr), free);
    String folder;
    return real && ToCp932(real.get(), folder) ? folder : path;
}

String WorkingFolder() {
    std::unique_ptr<char, void (*)(void*)> cwd(getcwd(nullptr, 0), free);
    if (!cwd) return String();
    String folder;
    return ToCp932(cwd.get(), folder) ? folder : String();
}

String AbsolutePath(const String& path) {
    if (path.empty() || path.front() == '/') return path;
    const String folder = WorkingFolder();
    if (folder.empty()) return path;
    return folder.back() == '/' ? folder + path : folder + "/" + path;
}

}  // namespace fw
