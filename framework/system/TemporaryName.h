#pragma once
// The names of a replace's temporary files, beside the file they replace:
// the file's own name, ".vokta-tmp." and six letters that the exclusive
// create chooses. A name too long for that keeps as much of itself as fits,
// then "~" and a hash of the whole name, so that the temporary name fits
// whenever the file's own name does and still tells whose it is. In the
// system's own units: UTF-8 bytes on Linux, UTF-16 units on Windows.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>

namespace fw {

inline constexpr size_t TemporaryLetters = 6;

namespace temporary_name {

// Whether unit continues a character begun before it (a UTF-8 trailing byte,
// the low half of a UTF-16 surrogate pair): no name is cut before one.
inline bool ContinuesACharacter(char unit) { return (static_cast<unsigned char>(unit) & 0xC0) == 0x80; }
inline bool ContinuesACharacter(wchar_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

}  // namespace temporary_name

// What the temporary files of the file called name (its last component)
// begin with, before their TemporaryLetters, when a name may hold longest
// units.
template <typename Char>
std::basic_string<Char> TemporaryStem(const std::basic_string<Char>& name, size_t longest) {
    const std::basic_string<Char> infix = {'.', 'v', 'o', 'k', 't', 'a', '-', 't', 'm', 'p', '.'};
    if (name.size() + infix.size() + TemporaryLetters <= longest) return name + infix;
    uint32_t hash = 2166136261u;  // FNV-1a
    for (Char unit : name) {
        hash ^= static_cast<uint32_t>(unit);
        hash *= 16777619u;
    }
    std::basic_string<Char> tail(1, Char('~'));
    for (int shift = 28; shift >= 0; shift -= 4) tail += Char("0123456789abcdef"[(hash >> shift) & 0xF]);
    tail += Char('.');
    const size_t room = longest > tail.size() + TemporaryLetters ? longest - tail.size() - TemporaryLetters : 0;
    size_t kept = std::min(room, name.size());
    while (kept > 0 && kept < name.size() && temporary_name::ContinuesACharacter(name[kept])) --kept;
    return name.substr(0, kept) + tail;
}

}  // namespace fw
