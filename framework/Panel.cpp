/*
 * Sets a panel's two bevels from description text; a word other than none, lowered or raised
 * throws instead of falling back to a default.
 */
#include "framework/Panel.h"

#include "framework/DescriptionValues.h"

namespace fw {

namespace {

Bevel ParseBevel(const String& text) {
    if (text == "none") return Bevel::None;
    if (text == "lowered") return Bevel::Lowered;
    if (text == "raised") return Bevel::Raised;
    throw DescriptionError("unknown bevel: " + text);
}

}  // namespace

// Returns false for a key it does not handle, with both bevels unchanged.
bool Panel::ApplyProperty(const String& key, const std::vector<String>& values) {
    if (key == "bevelouter") BevelOuter = ParseBevel(DescriptionText(values, 0));
    else if (key == "bevelinner") BevelInner = ParseBevel(DescriptionText(values, 0));
    else return false;
    return true;
}

}  // namespace fw
