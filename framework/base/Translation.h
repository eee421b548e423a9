#pragma once
// The texts the program shows are kept in its source language, the Japanese
// of the original program; a catalogue gives them in the user's language.
#include <memory>
#include <optional>

#include "framework/base/Text.h"

namespace fw {

// The translations of one language, looked up by their source text.
class Catalogue {
public:
    virtual ~Catalogue() = default;
    // The translation of source, or nothing when the catalogue has none.
    virtual std::optional<String> Find(const String& source) const = 0;
};

// Makes catalogue the one Translate reads; null goes back to the source texts.
void UseCatalogue(std::unique_ptr<const Catalogue> catalogue);

// source in the user's language: its translation in the catalogue in use,
// or source itself when there is no catalogue or no (or an empty)
// translation, so nothing ever shows an empty caption.
String Translate(const String& source);

}  // namespace fw
