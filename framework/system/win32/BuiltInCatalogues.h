#pragma once
// The compiled catalogues (.mo) of po/, built into the Windows programs.
#include <string_view>

#include "framework/base/Text.h"

namespace fw::win32 {

// The bytes of language's catalogue, empty when there is none.
std::string_view BuiltInCatalogue(const String& language);

}  // namespace fw::win32
