#pragma once
// The replace of a whole file in POSIX calls: the steps Replace (Replace.h)
// puts in order, for the file layer's writers (FileSystem.h).
#include <sys/types.h>

#include <cstddef>
#include <optional>
#include <string>

#include "framework/base/Text.h"
#include "framework/system/FileSystem.h"

namespace fw {

// The permissions a replace gives the file it writes.
struct ReplaceModes {
    NewFileAccess access = NewFileAccess::Everyone;  // for a new file, when nothing is copied
    std::optional<mode_t> copied;                    // the copied file's
    CopiedPermissions use = CopiedPermissions::ForEveryFile;
    bool createFolders = false;                      // the missing folders made private, mode 0700
};

// Replaces the file at path (the system's own form of name) by size bytes
// of data, or with newFileOnly writes a new file over nothing; throws as
// WriteFileSafely and CreateFileSafely say.
void ReplaceAt(const std::string& path, const String& name, const char* data, size_t size, const ReplaceModes& modes,
               bool newFileOnly = false);

}  // namespace fw
