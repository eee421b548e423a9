#include "resources/XpmPicture.h"

#include <map>
#include <sstream>
#include <stdexcept>
#include <string>

namespace resources {

namespace {

std::uint32_t ParseColour(const std::string& line, std::size_t codeLength) {
    std::istringstream fields(line.substr(codeLength));
    std::string key, value;
    fields >> key >> value;
    if (key != "c" || value.size() != 7 || value[0] != '#')
        throw std::invalid_argument("XPM colour not in the form c #rrggbb: " + line);
    return static_cast<std::uint32_t>(std::stoul(value.substr(1), nullptr, 16));
}

}  // namespace

fw::Picture DecodeXpm(const char* const* lines, std::size_t count) {
    if (count == 0) throw std::invalid_argument("XPM without a header");
    std::istringstream header(lines[0]);
    std::size_t colours = 0, codeLength = 0;
    fw::Picture picture;
    if (!(header >> picture.Width >> picture.Height >> colours >> codeLength) || picture.Width <= 0 ||
        picture.Height <= 0 || codeLength == 0)
        throw std::invalid_argument(std::string("XPM header malformed: ") + lines[0]);
    if (count != 1 + colours + static_cast<std::size_t>(picture.Height))
        throw std::invalid_argument("XPM line count does not match its header");

    std::map<std::string, std::uint32_t> palette;
    for (std::size_t i = 1; i <= colours; ++i) {
        std::string line = lines[i];
        if (line.size() < codeLength) throw std::invalid_argument("XPM colour line too short");
        palette[line.substr(0, codeLength)] = ParseColour(line, codeLength);
    }

    const std::size_t rowLength = picture.Width * codeLength;
    picture.Pixels.reserve(static_cast<std::size_t>(picture.Width) * picture.Height);
    for (std::size_t i = 1 + colours; i < count; ++i) {
        std::string row = lines[i];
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
