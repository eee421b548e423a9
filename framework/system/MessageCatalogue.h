#pragma once
// A catalogue read from the bytes of a compiled gettext catalogue (.mo), as
// msgfmt writes it; the Windows programs carry theirs built in.
#include <map>
#include <memory>
#include <string_view>

#include "framework/base/Translation.h"

namespace fw {

class MessageCatalogue : public Catalogue {
public:
    // The catalogue in bytes, or null when they are not a whole, sound
    // catalogue of either byte order (the texts then stay the source's).
    static std::unique_ptr<MessageCatalogue> Read(std::string_view bytes);

    std::optional<String> Find(const String& source) const override;

private:
    std::map<String, String, std::less<>> translations_;
};

}  // namespace fw
