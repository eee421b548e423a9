#pragma once
// Each window remembers its position and size in the registry: "Top",
// "Left", "Width" and "Height" under its own key.
#include "framework/ui/Form.h"

namespace placement {

constexpr const char* MainWindowKey = "SOFTWARE\\QOV\\VOKTA_E\\UNIT1";
constexpr const char* AboutBoxKey = "SOFTWARE\\QOV\\VOKTA_E\\Aboutman";

// Applies the stored values in order, stopping at the first that cannot be
// read; only when all four were read is the centred placement switched off.
void RestorePlacement(fw::Form& form, const char* key);

// Writes the window's four values at once. A failure is reported on
// standard error with the system's reason and never stops the window from
// closing.
void StorePlacement(fw::Form& form, const char* key);

}  // namespace placement
