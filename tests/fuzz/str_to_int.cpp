// The integer conversion of entry texts: any bytes either convert to the
// value a plain reading of the rule gives, or throw ConversionError.
#include <limits>
#include <optional>

#include "framework/base/Exception.h"
#include "framework/base/Text.h"
#include "tests/fuzz/FuzzSupport.h"

namespace {

// The rule read independently: trimmed, then an optional sign and decimal
// digits within +-2147483647, or a hexadecimal prefix and digits fitting
// 32 bits, taken as two's complement.
std::optional<int> Reference(const fw::String& text) {
    const fw::String t = fw::Trim(text);
    std::size_t start = 0;
    int base = 10;
    bool negative = false;
    if (t.starts_with("0x") || t.starts_with("0X")) {
        start = 2;
        base = 16;
    } else if (t.starts_with("$") || t.starts_with("x") || t.starts_with("X")) {
        start = 1;
        base = 16;
    } else if (t.starts_with("-") || t.starts_with("+")) {
        start = 1;
        negative = t[0] == '-';
    }
    if (start >= t.size()) return std::nullopt;
    const long long limit = base == 16 ? 0xFFFFFFFFLL : 2147483647LL;
    long long value = 0;
    for (std::size_t i = start; i < t.size(); ++i) {
        const char c = t[i];
        int digit = 16;
        if (c >= '0' && c <= '9') digit = c - '0';
        else if (base == 16 && c >= 'a' && c <= 'f') digit = c - 'a' + 10;
        else if (base == 16 && c >= 'A' && c <= 'F') digit = c - 'A' + 10;
        if (digit >= base) return std::nullopt;
        value = value * base + digit;
        if (value > limit) return std::nullopt;
    }
    if (base == 16) return static_cast<int>(static_cast<unsigned>(value));
    return static_cast<int>(negative ? -value : value);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const fw::String text = fuzz_support::AsText(data, size);
    std::optional<int> converted;
    try {
        converted = fw::StrToInt(text);
    } catch (const fw::ConversionError&) {
    }
    fuzz_support::Require(converted == Reference(text), "StrToInt follows its rule");
    // -2147483648 has no decimal text the rule accepts, only "$80000000".
    if (converted && *converted != std::numeric_limits<int>::min())
        fuzz_support::Require(fw::StrToInt(fw::IntToStr(*converted)) == *converted,
                              "IntToStr gives back a text StrToInt reads as the same value");
    return 0;
}
