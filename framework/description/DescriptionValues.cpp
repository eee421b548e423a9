/*
 * Reads one value of a property by position; DescriptionInteger fetches its text through
 * DescriptionText, so both refuse a missing value alike.
 */
#include "framework/description/DescriptionValues.h"

#include <charconv>

namespace fw {

const String& DescriptionText(const std::vector<String>& values, std::size_t index) {
    if (index >= values.size()) throw DescriptionError("missing value");
    return values[index];
}

int DescriptionInteger(const std::vector<String>& values, std::size_t index) {
    const String& text = DescriptionText(values, index);
    int value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be used up: from_chars stops at the "p" of "12px". It takes no leading
    // blank or plus sign either.
    if (error != std::errc() || end != text.data() + text.size())
        throw DescriptionError("not a number: " + text);
    return value;
}

}  // namespace fw
