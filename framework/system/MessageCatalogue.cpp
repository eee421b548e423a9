#include "framework/system/MessageCatalogue.h"

#include <cstdint>

namespace fw {

namespace {

constexpr std::uint32_t kMagic = 0x950412DE;
constexpr std::uint32_t kSwappedMagic = 0xDE120495;

// Reads the catalogue's 32-bit words in its own byte order, bounds checked.
class Words {
public:
    explicit Words(std::string_view bytes) : bytes_(bytes) {}

    bool Swapped() const { return swapped_; }
    void SetSwapped(bool swapped) { swapped_ = swapped; }

    std::optional<std::uint32_t> At(std::uint64_t offset) const {
        if (offset + 4 > bytes_.size()) return std::nullopt;
        std::uint32_t value = 0;
        for (int i = 0; i < 4; ++i) {
            const std::uint32_t byte = static_cast<unsigned char>(bytes_[offset + (swapped_ ? i : 3 - i)]);
            value = value << 8 | byte;
        }
        return value;
    }

    // The string of a table entry: its length and offset, and a NUL after it.
    std::optional<std::string_view> String(std::uint64_t entry) const {
        std::optional<std::uint32_t> length = At(entry), offset = At(entry + 4);
        if (!length || !offset || std::uint64_t{*offset} + *length >= bytes_.size()) return std::nullopt;
        if (bytes_[*offset + *length] != '\0') return std::nullopt;
        return bytes_.substr(*offset, *length);
    }

private:
    std::string_view bytes_;
    bool swapped_ = false;
};

}  // namespace

std::unique_ptr<MessageCatalogue> MessageCatalogue::Read(std::string_view bytes) {
    Words words(bytes);
    std::optional<std::uint32_t> magic = words.At(0);
    if (!magic || (*magic != kMagic && *magic != kSwappedMagic)) return nullptr;
    words.SetSwapped(*magic == kSwappedMagic);
    std::optional<std::uint32_t> revision = words.At(4), count = words.At(8), sources = words.At(12),
                                 translations = words.At(16);
    if (!revision || *revision >> 16 != 0 || !count || !sources || !translations) return nullptr;
    auto catalogue = std::make_unique<MessageCatalogue>();
    for (std::uint64_t i = 0; i < *count; ++i) {
        std::optional<std::string_view> source = words.String(*sources + 8 * i);
        std::optional<std::string_view> translation = words.String(*translations + 8 * i);
        if (!source || !translation) return nullptr;
        // Only a plural's first form is ever asked for; the header (the
        // empty source) is no text of the program's.
        if (!source->empty())
            catalogue->translations_.emplace(*source, translation->substr(0, translation->find('\0')));
    }
    return catalogue;
}

std::optional<String> MessageCatalogue::Find(const String& source) const {
    auto found = translations_.find(source);
    if (found == translations_.end()) return std::nullopt;
    return found->second;
}

}  // namespace fw
