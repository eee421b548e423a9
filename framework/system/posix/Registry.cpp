#include "framework/system/Registry.h"

#include <cstdint>
#include <string>

#include "framework/base/Exception.h"
#include "framework/system/posix/RegistryHive.h"

namespace fw {

namespace {

const String kRoot = "HKEY_LOCAL_MACHINE";

}  // namespace

struct Registry::Store {
    std::string hivePath;
    RegistryHive hive;
    String openKey;  // full path from the root; empty when no key is open
};

Registry::Registry() : store_(std::make_unique<Store>()) {}

Registry::~Registry() = default;

bool Registry::OpenKey(const String& key, bool canCreate) {
    CloseKey();
    if (key.empty()) return false;
    store_->hivePath = RegistryHive::FilePath();
    store_->hive = RegistryHive::Load(store_->hivePath);
    String path = kRoot + "\\" + key;
    if (!store_->hive.HasKey(path) && !(canCreate && store_->hive.AddKey(path))) return false;
    store_->openKey = path;
    return true;
}

void Registry::CloseKey() {
    store_->openKey.clear();
}

int Registry::ReadInteger(const String& name) const {
    const RegistryValue* value = store_->openKey.empty() ? nullptr : store_->hive.Find(store_->openKey, name);
    if (!value || value->kind != RegistryValue::Kind::Dword) {
        throw RegistryError(FormatText("'%s' の値を読めません", name));
    }
    return static_cast<int>(value->dword);
}

void Registry::WriteInteger(const String& name, int value) {
    RegistryHive changed = store_->hive;
    if (store_->openKey.empty() || !changed.SetDword(store_->openKey, name, static_cast<std::uint32_t>(value)) ||
        !changed.Save(store_->hivePath)) {
        throw RegistryError(FormatText("'%s' の設定に失敗しました", name));
    }
    store_->hive = changed;
}

}  // namespace fw
