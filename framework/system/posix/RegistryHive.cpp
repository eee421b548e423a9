/*
 * Keeps registry-style keys and values in memory and turns them into the text of a settings file
 * and back. Load reads the file and hands it to Parse, which fills the hive; Save writes what Text
 * builds from it. Keys form a flat list of full paths, not a tree, so a key can exist without its
 * parent. Keys and value names are matched by SameName, and text with a line break is refused
 * before it gets in, because the format is read line by line.
 */
#include "framework/system/posix/RegistryHive.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <charconv>
#include <cstdlib>

#include "framework/base/Exception.h"
#include "framework/system/FileSystem.h"
#include "framework/system/posix/SystemCalls.h"

namespace fw {

namespace {

const String kHeader = "REGEDIT4";
const String kDwordPrefix = "dword:";

unsigned char FoldAscii(unsigned char c) {
    return c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c;
}

// Case-insensitive for ASCII letters only; the trail byte of a double-byte
// character is compared exactly, as it may look like a letter.
bool SameName(const String& a, const String& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        unsigned char x = a[i];
        unsigned char y = b[i];
        if (IsLeadByte(x)) {
            if (x != y) return false;
            // Steps over the trail byte too; a lead byte at the very end has none, which the size
            // test covers. Bytes 83 41 and 83 61 thus differ, although 41 and 61 alone would match
            // as A and a.
            if (++i < a.size() && a[i] != b[i]) return false;
        } else if (FoldAscii(x) != FoldAscii(y)) {
            return false;
        }
    }
    return true;
}

// A value such as a, line break, b would be written as two lines, neither of which ReadValueLine
// accepts, and so would be lost on the next load.
bool FitsOnOneLine(const String& text) {
    return text.find_first_of("\r\n") == String::npos;
}

std::vector<String> SplitLines(const String& text) {
    std::vector<String> lines;
    std::size_t start = 0;
    // With <= an empty text still gives one empty line, so Parse can call front() unchecked; a
    // text ending in a line break gives an empty last line.
    while (start <= text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == String::npos) end = text.size();
        String line = text.substr(start, end - start);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(line);
        start = end + 1;
    }
    return lines;
}

// Escapes byte by byte, even a trail byte that equals a backslash. ReadQuoted drops the added
// backslashes the same way, so any text comes back unchanged; the two must stay in step.
String Quote(const String& text) {
    String quoted = "\"";
    for (char c : text) {
        if (c == '\\' || c == '"') quoted += '\\';
        quoted += c;
    }
    return quoted + "\"";
}

// Reads a quoted text starting at pos and moves pos past its closing quote.
std::optional<String> ReadQuoted(const String& line, std::size_t& pos) {
    if (pos >= line.size() || line[pos] != '"') return std::nullopt;
    String text;
    for (++pos; pos < line.size(); ++pos) {
        char c = line[pos];
        if (c == '"') {
            ++pos;
            return text;
        }
        // The byte after a backslash is taken as it is, so an escaped quote does not end the text.
        // A backslash with nothing after it makes the text invalid.
        if (c == '\\' && ++pos == line.size()) return std::nullopt;
        text += line[pos];
    }
    return std::nullopt;
}

// "dword:" and one to eight hexadecimal digits, nothing more.
std::optional<std::uint32_t> ReadDword(const String& text) {
    if (text.compare(0, kDwordPrefix.size(), kDwordPrefix) != 0) return std::nullopt;
    const char* first = text.data() + kDwordPrefix.size();
    const char* last = text.data() + text.size();
    // Eight hexadecimal digits fill 32 bits exactly, so the value cannot overflow.
    if (last - first < 1 || last - first > 8) return std::nullopt;
    std::uint32_t value = 0;
    auto [end, error] = std::from_chars(first, last, value, 16);
    // from_chars stops at the first byte that is no digit; for 12g it succeeds with end at the g,
    // and this test refuses it.
    if (error != std::errc() || end != last) return std::nullopt;
    return value;
}

String DwordText(std::uint32_t value) {
    static const char digits[] = "0123456789abcdef";
    String text = kDwordPrefix;
    // Goes from the highest four bits to the lowest and keeps leading zeros: 255 becomes
    // dword:000000ff.
    for (int shift = 28; shift >= 0; shift -= 4) text += digits[(value >> shift) & 0xf];
    return text;
}

struct ValueLine {
    String name;
    RegistryValue value;
};

// A line "name"=dword:... or "name"="...".
std::optional<ValueLine> ReadValueLine(const String& line) {
    std::size_t pos = 0;
    std::optional<String> name = ReadQuoted(line, pos);
    if (!name || pos >= line.size() || line[pos] != '=') return std::nullopt;
    ++pos;
    ValueLine parsed{*name, {}};
    // A string value starts with a quote and so never passes as a dword. The kind is not set on
    // this path, which relies on a fresh RegistryValue being a Dword.
    if (std::optional<std::uint32_t> dword = ReadDword(line.substr(pos))) {
        parsed.value.dword = *dword;
        return parsed;
    }
    std::optional<String> text = ReadQuoted(line, pos);
    if (!text || pos != line.size()) return std::nullopt;
    parsed.value.kind = RegistryValue::Kind::String;
    parsed.value.text = *text;
    return parsed;
}

String HomeDirectory() {
    const char* home = std::getenv("HOME");
    // An empty HOME counts as unset; the user database is then asked, and "" means that neither
    // knows a home.
    if (home && *home) return home;
    const passwd* user = getpwuid(getuid());
    return user && user->pw_dir ? user->pw_dir : "";
}

// A settings file is a few hundred bytes; anything larger, or anything but a
// regular file (a FIFO, a device), reads as no settings at once.
constexpr int64_t kMaximumFileSize = 1 << 20;

bool ReadWholeFile(const std::string& path, String& contents) {
    // A first run has no settings file: that is found out without an
    // exception, so that starting up does not load the unwinder's tables.
    struct stat status {};
    if (sys::Stat(path, status) != 0) return false;
    try {
        InputFile file(NativePath{path}, FileLock::Shared);
        // Checked before the resize, so that the file's size never decides how much memory is
        // taken beyond 1048576 bytes.
        if (file.Size() > kMaximumFileSize) return false;
        contents.resize(static_cast<std::size_t>(file.Size()));
        file.ReadExactly(contents.data(), contents.size());
        return true;
    } catch (const Exception&) {
        return false;
    }
}

}  // namespace

std::string RegistryHive::FilePath() {
    const char* config = std::getenv("XDG_CONFIG_HOME");
    std::string base;
    // A relative XDG_CONFIG_HOME is ignored, as it would make the file depend on the working
    // folder. With HOME=/home/user the result is /home/user/.config/vokta/registry.reg; it is ""
    // without a home, which Load and Save both handle.
    if (config && config[0] == '/') {
        base = config;
    } else {
        std::string home = HomeDirectory();
        if (home.empty()) return "";
        base = home + "/.config";
    }
    return base + "/vokta/registry.reg";
}

RegistryHive RegistryHive::Parse(const String& text) {
    RegistryHive hive;
    std::vector<String> lines = SplitLines(text);
    // Without the exact header on the first line nothing is read, and the hive stays empty.
    if (lines.front() != kHeader) return hive;
    std::optional<String> section;
    for (std::size_t i = 1; i < lines.size(); ++i) {
        const String& line = lines[i];
        if (line.empty()) continue;
        if (line.front() == '[') {
            // Cleared before the new header is checked, so values after a malformed header are
            // skipped instead of landing in the previous key.
            section.reset();
            if (line.size() > 2 && line.back() == ']') {
                section = line.substr(1, line.size() - 2);
                // Adds the key even if no values follow, so an empty key survives saving and
                // loading. A repeated header continues the existing key.
                hive.AddKey(*section);
            }
        } else if (std::optional<ValueLine> parsed = ReadValueLine(line); parsed && section) {
            // For a repeated name the last line wins. Lines that do not parse are skipped, and
            // since Text writes only what the hive holds, the next save drops them from the file.
            hive.Set(*section, parsed->name, parsed->value);
        }
    }
    return hive;
}

String RegistryHive::Text() const {
    String text = kHeader + "\n\n";
    for (const Key& key : keys_) {
        text += "[" + key.path + "]\n";
        for (const NamedValue& named : key.values) {
            const RegistryValue& value = named.value;
            bool isDword = value.kind == RegistryValue::Kind::Dword;
            text += Quote(named.name) + "=" + (isDword ? DwordText(value.dword) : Quote(value.text)) + "\n";
        }
        text += "\n";
    }
    return text;
}

RegistryHive RegistryHive::Load(const std::string& path) {
    String contents;
    // A missing, unreadable or oversized file gives an empty hive, so a caller cannot tell these
    // cases from a file without keys.
    if (path.empty() || !ReadWholeFile(path, contents)) return RegistryHive();
    return Parse(contents);
}

void RegistryHive::Save(const std::string& path) const {
    // The path is empty when FilePath found no home.
    if (path.empty()) throw FileCreateError("", "no home folder is known");
    const String text = Text();
    try {
        WriteFileSafely(NativePath{path}, text.data(), text.size(), NewFileAccess::OwnerOnly);
    } catch (const NotDurableError&) {
        // stored: only a crash now could take it back
    }
}

bool RegistryHive::HasKey(const String& key) const {
    return FindKey(key) != nullptr;
}

bool RegistryHive::AddKey(const String& key) {
    // False means that the key cannot be stored; a key that already exists gives true and is left
    // alone.
    if (key.empty() || !FitsOnOneLine(key)) return false;
    KeyForWriting(key);
    return true;
}

// The result points into the hive, so use it before the hive changes.
const RegistryValue* RegistryHive::Find(const String& key, const String& name) const {
    const Key* found = FindKey(key);
    if (!found) return nullptr;
    for (const NamedValue& named : found->values) {
        if (SameName(named.name, name)) return &named.value;
    }
    return nullptr;
}

bool RegistryHive::SetDword(const String& key, const String& name, std::uint32_t value) {
    return Set(key, name, RegistryValue{RegistryValue::Kind::Dword, value, ""});
}

bool RegistryHive::SetString(const String& key, const String& name, const String& value) {
    return Set(key, name, RegistryValue{RegistryValue::Kind::String, 0, value});
}

RegistryHive::Key* RegistryHive::FindKey(const String& path) {
    for (Key& key : keys_) {
        if (SameName(key.path, path)) return &key;
    }
    return nullptr;
}

const RegistryHive::Key* RegistryHive::FindKey(const String& path) const {
    // The cast only lets both overloads share one search, which modifies nothing.
    return const_cast<RegistryHive*>(this)->FindKey(path);
}

RegistryHive::Key& RegistryHive::KeyForWriting(const String& path) {
    if (Key* found = FindKey(path)) return *found;
    return keys_.emplace_back(Key{path, {}});
}

bool RegistryHive::Set(const String& key, const String& name, const RegistryValue& value) {
    // All checks come before KeyForWriting, so a refused value does not leave a new empty key
    // behind.
    if (key.empty() || !FitsOnOneLine(key) || !FitsOnOneLine(name) || !FitsOnOneLine(value.text)) {
        return false;
    }
    Key& target = KeyForWriting(key);
    for (NamedValue& named : target.values) {
        if (SameName(named.name, name)) {
            // Only the value is replaced: the name keeps its first spelling and its place in the
            // file.
            named.value = value;
            return true;
        }
    }
    target.values.push_back({name, value});
    return true;
}

}  // namespace fw
