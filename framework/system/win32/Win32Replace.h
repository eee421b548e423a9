#pragma once
// The replace of a whole file in Win32 calls: the steps Replace (Replace.h)
// puts in order, for the file layer's writers (FileSystem.h).
#include <windows.h>

#include <cstddef>
#include <optional>
#include <string>

#include "framework/base/Text.h"
#include "framework/system/FileSystem.h"

namespace fw {

// How a replace treats what it writes.
struct ReplaceModes {
    std::optional<DWORD> copied;  // the attributes of the file it is a copy of
    CopiedPermissions use = CopiedPermissions::ForEveryFile;
    bool createFolders = false;   // the missing folders of the path made first
};

// Replaces the file at path (the UTF-16 form of name) by size bytes of
// data, or with newFileOnly writes a new file over nothing; throws as
// WriteFileSafely and CreateFileSafely say.
void ReplaceAt(const std::wstring& path, const String& name, const char* data, size_t size, const ReplaceModes& modes,
               bool newFileOnly = false);

}  // namespace fw
