/*
 * Reads and writes integers under one open key of a hive file. OpenKey loads the hive into memory,
 * reads are answered from that copy, and each write saves the hive back.
 */
#include "framework/Registry.h"

#include <cstdint>

#include "framework/Exception.h"

namespace fw {

namespace {

const String kRoot = "HKEY_LOCAL_MACHINE";

}  // namespace

bool Registry::OpenKey(const String& key, bool canCreate) {
    // Closing first means a failed open leaves no key open, so later reads and writes throw.
    CloseKey();
    if (key.empty()) return false;
    hivePath_ = RegistryHive::FilePath();
    hive_ = RegistryHive::Load(hivePath_);
    String path = kRoot + "\\" + key;
    if (!hive_.HasKey(path) && !(canCreate && hive_.AddKey(path))) return false;
    openKey_ = path;
    return true;
}

void Registry::CloseKey() {
    openKey_.clear();
}

int Registry::ReadInteger(const String& name) const {
    const RegistryValue* value = openKey_.empty() ? nullptr : hive_.Find(openKey_, name);
    if (!value || value->kind != RegistryValue::Kind::Dword) {
        throw RegistryError(FormatText("'%s' の値を読めません", name));
    }
    // Undoes the cast in WriteInteger: -1 is stored as 0xFFFFFFFF and comes back as -1.
    return static_cast<int>(value->dword);
}

void Registry::WriteInteger(const String& name, int value) {
    // The change is made on a copy, so a failed save leaves hive_ as it was.
    RegistryHive changed = hive_;
    if (openKey_.empty() || !changed.SetDword(openKey_, name, static_cast<std::uint32_t>(value)) ||
        !changed.Save(hivePath_)) {
        throw RegistryError(FormatText("'%s' の設定に失敗しました", name));
    }
    hive_ = changed;
}

}  // namespace fw
