#pragma once
// The registry accessor a window creates, uses and frees within one handler.
// Keys live under HKEY_LOCAL_MACHINE, the only root the program uses. Where
// they are kept is the platform's own: on Linux the user's hive file (see
// posix/RegistryHive.h), found from the environment when a key is opened; on
// Windows the same key under HKEY_CURRENT_USER, where a standard user may
// write, with the values an older version left under HKEY_LOCAL_MACHINE
// read while the user's key holds none.
//
// Each WriteInteger stores its value at once, so values are kept in the
// order they are written and a failure is reported for the value that failed.
// WriteIntegers stores several values at once: on Linux in one replace of the
// hive, so that a failure or a kill leaves every one of them as it was.
#include <memory>
#include <vector>

#include "framework/base/Text.h"

namespace fw {

// A dword value to store, by name.
struct NamedInteger {
    String Name;
    int Value;
};

class Registry {
public:
    Registry();
    ~Registry();
    Registry(const Registry&) = delete;
    Registry& operator=(const Registry&) = delete;

    // Opens key (a path below the root such as "SOFTWARE\QOV\VOKTA_E\UNIT1"),
    // closing any key open before. A missing key is created only when
    // canCreate; it reaches the file with its first value. False when no key
    // is open afterwards.
    bool OpenKey(const String& key, bool canCreate);
    void CloseKey();

    // The dword value name of the open key. Throws RegistryError
    // "'%s' の値を読めません" when no key is open, the value is missing or it
    // is not a dword.
    int ReadInteger(const String& name) const;
    // Stores value as a dword and saves the hive. Throws RegistryError
    // "'%s' の設定に失敗しました" when no key is open or the hive cannot be
    // saved, with the system's reason where it gave one.
    void WriteInteger(const String& name, int value);
    // Stores each value as a dword, in order, and saves the hive once.
    // Throws as WriteInteger does, naming the first value on Linux, where a
    // failure stores none, and the value that failed on Windows.
    void WriteIntegers(const std::vector<NamedInteger>& values);
    // The same for a string value (CP932).
    String ReadString(const String& name) const;
    void WriteString(const String& name, const String& value);

private:
    struct Store;  // the platform's own
    std::unique_ptr<Store> store_;
};

}  // namespace fw
