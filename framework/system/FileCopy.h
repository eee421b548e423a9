#pragma once
// Whole-file copies through the memory stream and the file layer's replace.
#include "framework/base/Text.h"
#include "framework/system/FileSystem.h"

namespace fw {

// Copies source over destination: the source is read whole (shared lock),
// then written with WriteFileSafely, so a failed copy leaves the old
// destination whole; the destination takes the source's permissions as use
// says. Throws what InputFile, OutOfMemoryError or WriteFileSafely throw.
void CopyFileSafely(const String& source, const String& destination,
                    CopiedPermissions use = CopiedPermissions::ForEveryFile);

}  // namespace fw
