#include "framework/ui/OpenDialogRules.h"

#include <algorithm>

namespace fw::open_dialog {

namespace {

std::vector<String> Split(const String& text, char separator) {
    std::vector<String> parts(1);
    for (char c : text) {
        if (c == separator) parts.emplace_back();
        else parts.back() += c;
    }
    return parts;
}

bool SameChar(const String& a, std::size_t i, std::size_t lengthA, const String& b, std::size_t j,
              std::size_t lengthB) {
    if (lengthA != lengthB) return false;
    if (lengthA == 1) return LowerAscii(a[i]) == LowerAscii(b[j]);
    return a.compare(i, lengthA, b, j, lengthB) == 0;
}

bool Matches(const String& name, std::size_t n, const String& pattern, std::size_t p) {
    while (p < pattern.size()) {
        if (pattern[p] == '*') {
            for (std::size_t rest = n;; rest += CharacterLength(name, rest)) {
                if (Matches(name, rest, pattern, p + 1)) return true;
                if (rest >= name.size()) return false;
            }
        }
        if (n >= name.size()) return false;
        std::size_t lengthN = CharacterLength(name, n), lengthP = CharacterLength(pattern, p);
        if (!(pattern[p] == '?' || SameChar(name, n, lengthN, pattern, p, lengthP))) return false;
        n += lengthN;
        p += lengthP;
    }
    return n == name.size();
}

}  // namespace

String JoinPath(const String& folder, const String& typed) {
    if (typed.empty() || typed.front() == '/' || folder.empty()) return typed;
    return folder.back() == '/' ? folder + typed : folder + "/" + typed;
}

String FolderOf(const String& path) {
    std::size_t slash = path.rfind('/');
    if (slash == String::npos) return String();
    return slash == 0 ? String("/") : path.substr(0, slash);
}

String EnterFolder(const String& folder, const String& name) {
    if (name == "..") return folder == "/" ? folder : FolderOf(folder);
    return JoinPath(folder, name);
}

String StartFolder(const String& initialDir) {
    if (FolderExists(initialDir)) return initialDir;
    String working = WorkingFolder();
    return working.empty() ? String("/") : working;
}

String FilterPattern(const String& filter) {
    std::vector<String> parts = Split(filter, '|');
    return parts.size() > 1 ? parts[1] : String();
}

String FilterDescription(const String& filter) { return Split(filter, '|').front(); }

bool MatchesPattern(const String& name, const String& patterns) {
    for (const String& pattern : Split(patterns, ';'))
        if (!pattern.empty() && Matches(name, 0, pattern, 0)) return true;
    return false;
}

std::vector<FolderEntry> Listing(const String& folder, std::vector<FolderEntry> entries, const String& patterns) {
    std::erase_if(entries, [&](const FolderEntry& entry) {
        if (entry.Name.empty() || entry.Name.front() == '.') return true;
        return !entry.Folder && !MatchesPattern(entry.Name, patterns);
    });
    std::sort(entries.begin(), entries.end(), [](const FolderEntry& a, const FolderEntry& b) {
        if (a.Folder != b.Folder) return a.Folder;
        return a.Name < b.Name;
    });
    if (folder != "/") entries.insert(entries.begin(), FolderEntry{"..", true});
    return entries;
}

}  // namespace fw::open_dialog
