#include "framework/system/Folder.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <map>
#include <memory>
#include <mutex>
#include <string>

#include "framework/system/Encoding.h"
#include "framework/system/SystemPath.h"

namespace fw {

namespace {

bool IsDirectory(const std::string& path) {
    struct stat status {};
    // stat follows symbolic links, so a link to a directory counts as one and a dangling link does
    // not.
    return stat(path.c_str(), &status) == 0 && S_ISDIR(status.st_mode);
}

// The CP932 form of a UTF-8 name; false when a character does not convert.
bool ToCp932(const std::string& utf8, String& cp932) {
    int replaced = 0;
    cp932 = Utf8ToCp932(utf8, &replaced);
    return replaced == 0;
}

// Whether an entry is a folder: its own type where the file system gives it
// (a folder of thousands of saves then costs no call per file); a link, or
// an unknown type, is looked up.
bool IsFolderEntry(const dirent& entry, const std::string& path) {
    const bool known = entry.d_type != DT_UNKNOWN && entry.d_type != DT_LNK;
    return known ? entry.d_type == DT_DIR : IsDirectory(path);
}

// Each entry of folder but "." and "..", with its UTF-8 name, its path and
// whether it is a folder.
template <typename Visit>
void ForEachEntry(const String& folder, Visit visit) {
    std::string path = ToSystemPath(folder);
    std::unique_ptr<DIR, int (*)(DIR*)> dir(opendir(path.c_str()), closedir);
    if (!dir) return;
    if (path.empty() || path.back() != '/') path += '/';
    while (dirent* entry = readdir(dir.get())) {
        std::string name = entry->d_name;
        if (name != "." && name != "..") visit(name, path + name, IsFolderEntry(*entry, path + name));
    }
}

// A handle kept open for the run on the folder at path, as a path: the
// same one for the same path; "" when it cannot be opened.
String HandlePath(const std::string& path) {
    static std::mutex mutex;
    static std::map<std::string, int> handles;
    std::lock_guard<std::mutex> lock(mutex);
    auto handle = handles.find(path);
    if (handle == handles.end()) {
        const int descriptor = open(path.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
        if (descriptor < 0) return String();
        handle = handles.emplace(path, descriptor).first;
    }
    return "/proc/self/fd/" + std::to_string(handle->second);
}

}  // namespace

std::vector<FolderEntry> ReadFolder(const String& folder) {
    std::vector<FolderEntry> entries;
    ForEachEntry(folder, [&](const std::string& name, const std::string&, bool isFolder) {
        FolderEntry converted;
        if (ToCp932(name, converted.Name)) {
            converted.Folder = isFolder;
            entries.push_back(std::move(converted));
        }
    });
    return entries;
}

std::vector<Subfolder> ReadSubfolders(const String& folder) {
    std::vector<Subfolder> folders;
    ForEachEntry(folder, [&](const std::string& name, const std::string& path, bool isFolder) {
        if (!isFolder) return;
        Subfolder found;
        if (ToCp932(name, found.Name)) {
            found.Path = folder + (folder.ends_with("/") ? "" : "/") + found.Name;
        } else {
            found.Name = Utf8ToCp932(name, nullptr, kNameStandIn);
            found.Path = HandlePath(path);
            if (found.Path.empty()) return;
        }
        folders.push_back(std::move(found));
    });
    return folders;
}

bool FolderExists(const String& path) { return !path.empty() && IsDirectory(ToSystemPath(path)); }

String RealFolder(const String& path) {
    // With a null buffer realpath allocates the result with malloc, hence free as the deleter.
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
