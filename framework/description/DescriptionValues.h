#pragma once
// Values of window description properties: a property holds one or more
// comma-separated values.
#include <stdexcept>
#include <vector>

#include "framework/base/Text.h"

namespace fw {

// A malformed window description; the message names the line.
class DescriptionError : public std::runtime_error {
    using std::runtime_error::runtime_error;
};

// values[index] as an integer; throws DescriptionError when missing or not a number.
int DescriptionInteger(const std::vector<String>& values, std::size_t index);

// values[index] as text; throws DescriptionError when missing.
const String& DescriptionText(const std::vector<String>& values, std::size_t index);

}  // namespace fw
