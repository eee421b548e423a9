#include "framework/system/FileCopy.h"

#include "framework/system/MemoryStream.h"

namespace fw {

void CopyFileSafely(const String& source, const String& destination) {
    MemoryStream image;
    image.LoadFromFile(source, FileLock::Shared);
    image.SaveToFile(destination);
}

}  // namespace fw
