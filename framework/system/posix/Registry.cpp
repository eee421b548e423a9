/*
 * Reads and writes typed values under one open key at a time, backed by a settings file. OpenKey
 * loads the whole file into a hive in memory; reads answer from that copy, while a write changes a
 * second copy, saves it and only then adopts it. OpenKey has to succeed first, as Read and Write
 * throw RegistryError while no key is open.
 */
#include "framework/system/Registry.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>

#include "framework/base/Exception.h"
#include "framework/base/Translation.h"
#include "framework/system/posix/RegistryHive.h"

namespace fw {

namespace {

const String kRoot = "HKEY_LOCAL_MACHINE";

}  // namespace

struct Registry::Store {
    std::string hivePath;
    RegistryHive hive;
    String openKey;  // full path from the root; empty when no key is open

    // The value name of the open key, of kind; throws RegistryError.
    const RegistryValue& Read(const String& name, RegistryValue::Kind kind) const;
    // Saves the hive as set changes it, or throws RegistryError.
    void Write(const String& name, const std::function<bool(RegistryHive&)>& set);
};

Registry::Registry() : store_(std::make_unique<Store>()) {}

Registry::~Registry() = default;

bool Registry::OpenKey(const String& key, bool canCreate) {
    CloseKey();
    if (key.empty()) return false;
    store_->hivePath = RegistryHive::FilePath();
    store_->hive = RegistryHive::Load(store_->hivePath);
    String path = kRoot + "\\" + key;
    // A key created here exists in memory only; the file gains it with the next successful write.
    if (!store_->hive.HasKey(path) && !(canCreate && store_->hive.AddKey(path))) return false;
    store_->openKey = path;
    return true;
}

void Registry::CloseKey() {
    store_->openKey.clear();
}

const RegistryValue& Registry::Store::Read(const String& name, RegistryValue::Kind kind) const {
    // A closed key, an unknown name and a value of another kind all end in the same error; nothing
    // is converted between kinds.
    const RegistryValue* value = openKey.empty() ? nullptr : hive.Find(openKey, name);
    if (!value || value->kind != kind) throw RegistryError(FormatText(Translate("'%s' の値を読めません"), name));
    return *value;
}

void Registry::Store::Write(const String& name, const std::function<bool(RegistryHive&)>& set) {
    const String message = FormatText(Translate("'%s' の設定に失敗しました"), name);
    // Working on a copy means that a refused value or a failed save leaves hive as it was.
    RegistryHive changed = hive;
    if (openKey.empty()) throw RegistryError(message, "no key is open");
    if (!set(changed)) throw RegistryError(message, "the settings file cannot hold the value");
    try {
        changed.Save(hivePath);
    } catch (const Exception& failure) {
        throw RegistryError(message, failure.Reason());
    }
    hive = changed;
}

int Registry::ReadInteger(const String& name) const {
    // Undoes the cast in WriteIntegers: -1 is stored as ffffffff and comes back as -1.
    return static_cast<int>(store_->Read(name, RegistryValue::Kind::Dword).dword);
}

void Registry::WriteInteger(const String& name, int value) { WriteIntegers({{name, value}}); }

void Registry::WriteIntegers(const std::vector<NamedInteger>& values) {
    if (values.empty()) return;
    // One save covers the whole list. all_of stops at the first refused value, and Write then
    // throws away the copy that holds the earlier ones, so no part of the list is kept.
    store_->Write(values.front().Name, [&](RegistryHive& hive) {
        return std::all_of(values.begin(), values.end(), [&](const NamedInteger& value) {
            return hive.SetDword(store_->openKey, value.Name, static_cast<std::uint32_t>(value.Value));
        });
    });
}

String Registry::ReadString(const String& name) const { return store_->Read(name, RegistryValue::Kind::String).text; }

void Registry::WriteString(const String& name, const String& value) {
    store_->Write(name, [&](RegistryHive& hive) { return hive.SetString(store_->openKey, name, value); });
}

}  // namespace fw
