// The pictures of this folder, decoded once on first use.
#include <cstddef>

#include "resources/Resources.h"
#include "resources/XpmPicture.h"

namespace {

#include "resources/about_background.xpm"
#include "resources/about_emblem.xpm"
#include "resources/icon32.xpm"
#include "resources/icon48.xpm"

// Taking the array by reference lets N be deduced, so DecodeXpm gets the true line count to check
// against the header.
template <std::size_t N>
std::shared_ptr<const fw::Picture> Decode(const char* const (&xpm)[N]) {
    return std::make_shared<const fw::Picture>(resources::DecodeXpm(xpm, N));
}

}  // namespace

namespace resources {

std::shared_ptr<const fw::Picture> AboutBackground() {
    // The static is initialised once, even under concurrent first calls; if decoding throws, it
    // stays uninitialised and the next call decodes again.
    static const auto picture = Decode(about_background);
    return picture;
}

std::shared_ptr<const fw::Picture> AboutEmblem() {
    static const auto picture = Decode(about_emblem);
    return picture;
}

const std::vector<std::shared_ptr<const fw::Picture>>& ApplicationIcons() {
    static const std::vector<std::shared_ptr<const fw::Picture>> icons = {Decode(icon32), Decode(icon48)};
    return icons;
}

}  // namespace resources
