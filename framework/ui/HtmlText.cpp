/*
 * Reduces HTML to plain text in one pass over the bytes, appending to a single output string. Tags
 * are dropped, but their names decide where a line break or a cell space goes, and head content is
 * skipped. Spacing rules look at the last character already written, so the order of appends
 * matters. The ends are trimmed once the pass is over.
 */
#include "framework/ui/HtmlText.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <set>
#include <string_view>

namespace fw {

namespace {

// Tags after which the text goes on on a line of its own.
const std::set<std::string, std::less<>> LineTags = {"br", "p", "div", "h1", "h2", "h3", "h4", "h5", "h6",
                                                    "li", "tr", "table", "ul", "ol", "dl", "dt", "dd"};

// Skips leading slashes, so "/P" and "p" both give "p" and closing tags break lines just as
// opening ones do. An empty tag gives "".
std::string TagName(std::string_view tag) {
    std::size_t start = tag.find_first_not_of("/ ");
    std::size_t end = tag.find_first_of(" \t\r\n/>", start);
    std::string name(tag.substr(start == std::string_view::npos ? tag.size() : start,
                                end == std::string_view::npos ? std::string_view::npos : end - start));
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
    return name;
}

// Encodes by range, six bits to each trailing byte: 0x3042 becomes E3 81 82. Values from 0x110000
// up append nothing.
void AppendCodePoint(std::string& out, unsigned long code) {
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x110000) {
        out += static_cast<char>(0xF0 | (code >> 18));
        out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

// The entity at html[at] ('&'): appended decoded, or as it is when unknown.
std::size_t AppendEntity(std::string& out, const std::string& html, std::size_t at) {
    std::size_t end = html.find(';', at);
    // A semicolon more than ten bytes away belongs to later text, so this "&" is taken literally.
    if (end == std::string::npos || end - at > 10) {
        out += '&';
        return at + 1;
    }
    std::string name = html.substr(at + 1, end - at - 1);
    static const std::pair<const char*, const char*> named[] = {
        {"amp", "&"}, {"lt", "<"}, {"gt", ">"}, {"quot", "\""}, {"apos", "'"}, {"nbsp", " "}};
    for (const auto& [entity, text] : named)
        if (name == entity) {
            out += text;
            return end + 1;
        }
    if (name.size() > 1 && name[0] == '#') {
        // The digits start after "#x" or "#": "&#x41;" and "&#65;" both give "A".
        bool hex = name[1] == 'x' || name[1] == 'X';
        AppendCodePoint(out, std::strtoul(name.c_str() + (hex ? 2 : 1), nullptr, hex ? 16 : 10));
        return end + 1;
    }
    // Only the "&" is consumed; the caller then copies the rest as ordinary text.
    out += '&';
    return at + 1;
}

// Drops trailing spaces and never doubles a newline, so "</p><p>" makes one break and leading tags
// make none.
void AppendBreak(std::string& out) {
    while (!out.empty() && out.back() == ' ') out.pop_back();
    if (!out.empty() && out.back() != '\n') out += '\n';
}

}  // namespace

std::string HtmlText(const std::string& html) {
    std::string out;
    bool inHead = false;
    for (std::size_t at = 0; at < html.size();) {
        char c = html[at];
        if (c == '<') {
            std::size_t end = html.find('>', at);
            // A "<" that is never closed ends the text here.
            if (end == std::string::npos) break;
            std::string name = TagName(std::string_view(html).substr(at + 1, end - at - 1));
            // "<head>" sets the flag and "</head>" clears it; tags are still parsed in between, or
            // the end would be missed.
            if (name == "head") inHead = html[at + 1] != '/';
            if ((name == "td" || name == "th") && !out.empty() && out.back() != ' ' && out.back() != '\n') out += ' ';
            if (LineTags.contains(name)) AppendBreak(out);
            at = end + 1;
        } else if (inHead) {
            ++at;
        } else if (c == '&') {
            at = AppendEntity(out, html, at);
        } else if (std::isspace(static_cast<unsigned char>(c))) {
            if (!out.empty() && out.back() != ' ' && out.back() != '\n') out += ' ';
            ++at;
        } else {
            out += c;
            ++at;
        }
    }
    std::size_t first = out.find_first_not_of(" \n"), last = out.find_last_not_of(" \n");
    return first == std::string::npos ? std::string() : out.substr(first, last - first + 1);
}

}  // namespace fw
