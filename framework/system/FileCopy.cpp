#include "framework/system/FileCopy.h"

#include "framework/system/MemoryStream.h"

namespace fw {

void CopyFileSafely(const String& source, const String& destination, CopiedPermissions use) {
    MemoryStream image;
    FilePermissions permissions;
    {
        // Closed before the destination is locked: two copies in opposite
        // directions never wait for each other.
        InputFile file(source, FileLock::Shared);
        image.LoadFromFile(file);
        permissions = file.Permissions();
    }
    WriteFileSafely(destination, image.Memory(), static_cast<size_t>(image.Size()), permissions, use);
}

}  // namespace fw
