/*
 * Walks the text one UTF-8 character at a time and builds the quoted copy. CharacterLength judges
 * the bytes at the current position, and Quoted then escapes the character, copies it whole or
 * puts a replacement in its place.
 */
#include "engine/core/Quoted.h"

#include <cstdio>

namespace engine {
namespace {

constexpr std::size_t kLongest = 60;

// The length of the well-formed UTF-8 character at the start of `text`, or 0.
std::size_t CharacterLength(std::string_view text) {
    auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    unsigned char lead = byte(0);
    // 0x80 to 0xbf only continue a character, 0xc0 and 0xc1 could only start overlong forms, and
    // 0xf5 upwards lies beyond Unicode, so none of them may lead.
    std::size_t length = lead < 0x80                    ? 1
                         : lead >= 0xc2 && lead <= 0xdf ? 2
                         : lead >= 0xe0 && lead <= 0xef ? 3
                         : lead >= 0xf0 && lead <= 0xf4 ? 4
                                                        : 0;
    if (length == 0 || length > text.size()) return 0;
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(i) & 0xc0) != 0x80) return 0;
    }
    // Overlong forms, surrogates and code points past U+10FFFF are not characters.
    if (lead == 0xe0 && byte(1) < 0xa0) return 0;
    if (lead == 0xed && byte(1) > 0x9f) return 0;
    if (lead == 0xf0 && byte(1) < 0x90) return 0;
    if (lead == 0xf4 && byte(1) > 0x8f) return 0;
    return length;
}

}  // namespace

std::string Quoted(std::string_view text) {
    std::string out(1, '"');
    std::size_t i = 0;
    while (i < text.size()) {
        std::size_t length = CharacterLength(text.substr(i));
        // The limit counts input bytes, not the longer escaped output. With 59 bytes taken, a
        // two-byte character would reach 61, so the text is cut before it.
        if (i + (length ? length : 1) > kLongest) break;
        if (length == 0) {
            out += "\xef\xbf\xbd";
            // Steps over a single byte, so that a valid character right after the broken one is
            // still found.
            i += 1;
            continue;
        }
        // In a longer character this is the lead byte, at least 0xc2, which matches no case and
        // reaches the append in the default branch.
        char c = text[i];
        switch (c) {
            case '"':
                out += "\\\"";
                break;
            case '\\':
                out += "\\\\";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\t':
                out += "\\t";
                break;
            case '\b':
                out += "\\b";
                break;
            case '\f':
                out += "\\f";
                break;
            default:
                if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) {
                    char escaped[8];
                    std::snprintf(escaped, sizeof escaped, "\\u%04x",
                                  static_cast<unsigned>(static_cast<unsigned char>(c)));
                    out += escaped;
                } else {
                    out.append(text.substr(i, length));
                }
        }
        i += length;
    }
    if (i < text.size()) out += "...";
    out += '"';
    return out;
}

}  // namespace engine
