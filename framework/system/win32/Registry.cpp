/*
 * Reads and writes integers and strings under one registry path, looked up in the user's hive and
 * the machine's. OpenKey opens both keys and picks the one to read from; the write methods go to
 * the user's key alone and then make it the source of later reads. OpenKey must succeed before
 * values can be read, and failed reads and writes throw RegistryError.
 */
#include "framework/system/Registry.h"

#include <windows.h>

#include <algorithm>
#include <optional>
#include <string>

#include "framework/base/Exception.h"
#include "framework/base/Translation.h"
#include "framework/system/Encoding.h"
#include "framework/system/win32/SystemReason.h"
#include "framework/system/WideText.h"

namespace fw {

namespace {

// Reading is needed here too: HasValues and the read methods query this key.
constexpr REGSAM kUserAccess = KEY_QUERY_VALUE | KEY_SET_VALUE;

bool HasValues(HKEY key) {
    DWORD values = 0;
    return RegQueryInfoKeyW(key, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, &values, nullptr, nullptr,
                            nullptr, nullptr) == ERROR_SUCCESS &&
           values > 0;
}

HKEY OpenUserKey(const std::wstring& path, bool canCreate) {
    HKEY key = nullptr;
    // RegCreateKeyExW also opens a key that is already there, so canCreate decides only what
    // happens to a missing one.
    const LSTATUS status =
        canCreate ? RegCreateKeyExW(HKEY_CURRENT_USER, path.c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE, kUserAccess,
                                    nullptr, &key, nullptr)
                  : RegOpenKeyExW(HKEY_CURRENT_USER, path.c_str(), 0, kUserAccess, &key);
    return status == ERROR_SUCCESS ? key : nullptr;
}

HKEY OpenMachineKey(const std::wstring& path) {
    HKEY key = nullptr;
    return RegOpenKeyExW(HKEY_LOCAL_MACHINE, path.c_str(), 0, KEY_QUERY_VALUE, &key) == ERROR_SUCCESS ? key : nullptr;
}

void CloseIfOpen(HKEY& key) {
    if (key) RegCloseKey(key);
    key = nullptr;
}

}  // namespace

// A standard user may not write HKEY_LOCAL_MACHINE: values are written to
// the same key under HKEY_CURRENT_USER. Values an older version stored under
// HKEY_LOCAL_MACHINE are read while the user's key holds none; the values of
// one placement are always read from one key, never mixed from both.
struct Registry::Store {
    HKEY user = nullptr;     // written to; nullptr when missing and not created
    HKEY machine = nullptr;  // read only
    HKEY source = nullptr;   // the key values are read from

    ~Store() { Close(); }
    void Close() {
        CloseIfOpen(user);
        CloseIfOpen(machine);
        source = nullptr;
    }
};

Registry::Registry() : store_(std::make_unique<Store>()) {}

// Defined here because destroying store_ needs the complete Store.
Registry::~Registry() = default;

bool Registry::OpenKey(const String& key, bool canCreate) {
    CloseKey();
    std::optional<std::wstring> path = win32::WideFromCp932(key);
    if (!path || path->empty()) return false;
    Store& store = *store_;
    store.user = OpenUserKey(*path, canCreate);
    store.machine = OpenMachineKey(*path);
    // The user's key wins if it holds a value or there is no machine key. A key just created is
    // empty, so with a machine key present reads go to the machine's.
    store.source = store.user && (HasValues(store.user) || !store.machine) ? store.user : store.machine;
    // True promises reading only: with just a machine key open, the write methods throw.
    return store.source != nullptr;
}

void Registry::CloseKey() { store_->Close(); }

int Registry::ReadInteger(const String& name) const {
    std::optional<std::wstring> wide = win32::WideFromCp932(name);
    DWORD type = REG_NONE;
    DWORD value = 0;
    DWORD size = sizeof value;
    // A value of another type, or longer than four bytes, is refused rather than cut.
    if (!store_->source || !wide ||
        RegQueryValueExW(store_->source, wide->c_str(), nullptr, &type, reinterpret_cast<BYTE*>(&value), &size) !=
            ERROR_SUCCESS ||
        type != REG_DWORD || size != sizeof value) {
        throw RegistryError(FormatText(Translate("'%s' の値を読めません"), name));
    }
    return static_cast<int>(value);
}

void Registry::WriteInteger(const String& name, int value) {
    const String message = FormatText(Translate("'%s' の設定に失敗しました"), name);
    std::optional<std::wstring> wide = win32::WideFromCp932(name);
    if (!store_->user) throw RegistryError(message, "no key is open");
    if (!wide) throw RegistryError(message, "the name has characters that are not in CP932");
    // Negative numbers survive: -1 is stored as 0xFFFFFFFF, and ReadInteger casts it back to -1.
    const auto dword = static_cast<DWORD>(value);
    const LSTATUS status =
        RegSetValueExW(store_->user, wide->c_str(), 0, REG_DWORD, reinterpret_cast<const BYTE*>(&dword), sizeof dword);
    if (status != ERROR_SUCCESS) throw RegistryError(message, Reason(static_cast<DWORD>(status)));
    // The user's key now holds a value, so reads move to it, as the next OpenKey would choose;
    // names held only by the machine's key no longer read.
    store_->source = store_->user;
}

// The registry stores each value as it is set.
void Registry::WriteIntegers(const std::vector<NamedInteger>& values) {
    for (const NamedInteger& value : values) WriteInteger(value.Name, value.Value);
}

}  // namespace fw

namespace fw {

String Registry::ReadString(const String& name) const {
    std::optional<std::wstring> wide = win32::WideFromCp932(name);
    DWORD type = REG_NONE;
    DWORD size = 0;
    const auto query = [&](BYTE* data) {
        return RegQueryValueExW(store_->source, wide->c_str(), nullptr, &type, data, &size) == ERROR_SUCCESS;
    };
    std::wstring value;
    // The first query only asks for the type and the size in bytes; wide must be tested before it,
    // as the lambda dereferences it.
    if (store_->source && wide && query(nullptr) && type == REG_SZ) {
        value.resize(size / sizeof(wchar_t));
        if (query(reinterpret_cast<BYTE*>(value.data())) && type == REG_SZ) {
            // find gives npos when no NUL was stored, and min then keeps the full size.
            value.resize(std::min(value.find(L'\0'), value.size()));  // stored with or without its NUL
            return Utf8ToCp932(win32::Utf8FromWide(value));
        }
    }
    throw RegistryError(FormatText(Translate("'%s' の値を読めません"), name));
}

void Registry::WriteString(const String& name, const String& value) {
    std::optional<std::wstring> wide = win32::WideFromCp932(name);
    std::optional<std::wstring> text = win32::WideFromCp932(value);
    // The size is in bytes and includes the NUL: "ab" takes (2 + 1) * 2 = 6.
    if (!store_->user || !wide || !text ||
        RegSetValueExW(store_->user, wide->c_str(), 0, REG_SZ, reinterpret_cast<const BYTE*>(text->c_str()),
                       static_cast<DWORD>((text->size() + 1) * sizeof(wchar_t))) != ERROR_SUCCESS) {
        throw RegistryError(FormatText(Translate("'%s' の設定に失敗しました"), name));
    }
    store_->source = store_->user;
}

}  // namespace fw
