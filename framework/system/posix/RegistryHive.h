#pragma once
// The per-user file that stands in for the registry, in the registry editor's
// export text format:
//
//   REGEDIT4
//
//   [HKEY_LOCAL_MACHINE\SOFTWARE\QOV\VOKTA_E\UNIT1]
//   "Top"=dword:000000a0
//   "Name"="text with \\ and \" escaped"
//
// Only dword and string values are kept. Key and value names compare without
// regard to case, as the registry's do. Texts stay CP932 bytes throughout.
//
// Reading never fails: a missing or unreadable file, or one that does not
// start with "REGEDIT4", holds no keys; a line that cannot be understood is
// skipped, so the rest of the file still counts.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "framework/base/Text.h"

namespace fw {

struct RegistryValue {
    enum class Kind { Dword, String };
    Kind kind = Kind::Dword;
    std::uint32_t dword = 0;
    String text;
};

class RegistryHive {
public:
    // The hive file named by the environment now: $XDG_CONFIG_HOME/vokta/
    // registry.reg, with $HOME/.config in place of an unset or relative
    // XDG_CONFIG_HOME. Empty when no home directory is known.
    static std::string FilePath();

    static RegistryHive Parse(const String& text);
    String Text() const;

    // The hive in the file at path; no keys when it cannot be read.
    static RegistryHive Load(const std::string& path);
    // Replaces the file at path whole or not at all, creating its missing
    // directories (mode 0700); the file gets mode 0600. Throws the file
    // layer's failure (FileSystem.h) on any failure but a folder that could
    // not be flushed after the file was put in place.
    void Save(const std::string& path) const;

    bool HasKey(const String& key) const;
    // These return false, changing nothing, for a key, name or text the file
    // format cannot hold (an empty key, line breaks).
    bool AddKey(const String& key);
    // SetDword and SetString add the key when missing.
    bool SetDword(const String& key, const String& name, std::uint32_t value);
    bool SetString(const String& key, const String& name, const String& value);
    // nullptr when the key or the value is missing.
    const RegistryValue* Find(const String& key, const String& name) const;

private:
    struct NamedValue {
        String name;
        RegistryValue value;
    };
    struct Key {
        String path;
        std::vector<NamedValue> values;
    };

    Key* FindKey(const String& path);
    const Key* FindKey(const String& path) const;
    Key& KeyForWriting(const String& path);
    bool Set(const String& key, const String& name, const RegistryValue& value);

    std::vector<Key> keys_;
};

}  // namespace fw
