/*
 * Turns the lines of an XPM text into a picture of 0xRRGGBB pixels. The header's four numbers are
 * taken first and checked against the line count, since they decide which lines are colours and
 * which are rows. The colour lines then fill a palette keyed by code, and each row is cut into
 * codes that are looked up there. Whatever does not fit throws, so a partly decoded picture is
 * never returned.
 */
#include "resources/XpmPicture.h"

#include <algorithm>
#include <charconv>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>

namespace resources {

namespace {

// Takes the next whole number of a header off its front, spaces before it skipped.
int TakeNumber(std::string_view& header, const char* whole) {
    // With no digit left the search gives npos; clamping it to the size hands from_chars an empty
    // range, which it reports as an error.
    const std::size_t start = std::min(header.find_first_not_of(' '), header.size());
    int value = 0;
    const auto [end, error] = std::from_chars(header.data() + start, header.data() + header.size(), value);
    if (error != std::errc() || value < 0) throw std::invalid_argument(std::string("XPM header malformed: ") + whole);
    // Taking 300 from "300 200 5 1" leaves " 200 5 1" for the next call.
    header.remove_prefix(static_cast<std::size_t>(end - header.data()));
    return value;
}

// The colour of a colour line: after its code, "c #rrggbb" and nothing more
// but blanks.
std::uint32_t ParseColour(std::string_view line, std::size_t codeLength) {
    // The caller has checked that the line holds at least codeLength characters; substr would
    // throw out_of_range otherwise.
    std::string_view rest = line.substr(codeLength);
    rest.remove_prefix(std::min(rest.find_first_not_of(" \t"), rest.size()));
    std::uint32_t value = 0;
    bool valid = rest.starts_with("c #");
    if (valid) {
        const char* digits = rest.data() + 3;
        const auto [end, error] = std::from_chars(digits, rest.data() + rest.size(), value, 16);
        const std::string_view after(end, static_cast<std::size_t>(rest.data() + rest.size() - end));
        // Exactly six digits are required: "c #fff" parses as a number but stops after three, so
        // it is refused.
        valid = error == std::errc() && end - digits == 6 && after.find_first_not_of(" \t") == std::string_view::npos;
    }
    if (!valid) throw std::invalid_argument("XPM colour not in the form c #rrggbb: " + std::string(line));
    return value;
}

}  // namespace

fw::Picture DecodeXpm(const char* const* lines, std::size_t count) {
    if (count == 0) throw std::invalid_argument("XPM without a header");
    std::string_view header = lines[0];
    fw::Picture picture;
    picture.Width = TakeNumber(header, lines[0]);
    picture.Height = TakeNumber(header, lines[0]);
    const std::size_t colours = TakeNumber(header, lines[0]);
    const std::size_t codeLength = TakeNumber(header, lines[0]);
    if (picture.Width == 0 || picture.Height == 0 || codeLength == 0)
        throw std::invalid_argument(std::string("XPM header malformed: ") + lines[0]);
    // This must come before the loops, which index lines by the header's numbers: 5 colours and a
    // height of 32 need 38 lines.
    if (count != 1 + colours + static_cast<std::size_t>(picture.Height))
        throw std::invalid_argument("XPM line count does not match its header");

    // The keys are views into lines, not copies, which holds because the palette ends with this
    // call. A code given twice keeps its last colour.
    std::unordered_map<std::string_view, std::uint32_t> palette;
    for (std::size_t i = 1; i <= colours; ++i) {
        std::string_view line = lines[i];
        if (line.size() < codeLength) throw std::invalid_argument("XPM colour line too short");
        palette[line.substr(0, codeLength)] = ParseColour(line, codeLength);
    }

    // In characters, not pixels: 32 pixels of 2-character codes make a row of 64.
    const std::size_t rowLength = picture.Width * codeLength;
    picture.Pixels.reserve(static_cast<std::size_t>(picture.Width) * picture.Height);
    for (std::size_t i = 1 + colours; i < count; ++i) {
        std::string_view row = lines[i];
        if (row.size() != rowLength) throw std::invalid_argument("XPM row of the wrong length");
        for (std::size_t at = 0; at < rowLength; at += codeLength) {
            auto colour = palette.find(row.substr(at, codeLength));
            if (colour == palette.end()) throw std::invalid_argument("XPM pixel of no colour");
            picture.Pixels.push_back(colour->second);
        }
    }
    return picture;
}

}  // namespace resources
