/*
 * Looks for the first character in a list of JSON files that a font has no glyph for. FirstMissing
 * opens the font once, then parses the files in the order given and walks each tree depth first,
 * carrying the path to the current value. Undrawable decodes each key and string into code points
 * and asks the font about them one by one. The first miss ends the search, and files after it are
 * not read.
 */
#include "tools/glyphs/GlyphCheck.h"

#include <SDL_ttf.h>

#include <cstdio>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <sstream>

#include "tools/common/ToolError.h"

namespace tools {
namespace {

// The font, opened for the length of one check.
class OpenFont {
public:
    explicit OpenFont(const std::filesystem::path& path) {
        if (TTF_Init() != 0)
            throw ToolError(path.string(), std::string("SDL_ttf: ") + TTF_GetError());
        // The size of 32 has no bearing on the answer, as only the presence of glyphs is asked
        // for.
        font_ = TTF_OpenFontIndex(path.c_str(), 32, 0);
        if (!font_) {
            // The destructor does not run when the constructor throws, so the library is shut down
            // here.
            TTF_Quit();
            throw ToolError(path.string(), std::string("cannot open the font: ") + TTF_GetError());
        }
    }
    ~OpenFont() {
        TTF_CloseFont(font_);
        TTF_Quit();
    }
    OpenFont(const OpenFont&) = delete;
    OpenFont& operator=(const OpenFont&) = delete;

    // SDL_ttf returns the glyph's index, which is 0 when the font lacks the character.
    [[nodiscard]] bool Draws(char32_t c) const { return TTF_GlyphIsProvided32(font_, c) != 0; }

private:
    TTF_Font* font_ = nullptr;
};

// The code points of UTF-8 text (the JSON reader has checked it is UTF-8).
std::u32string CodePoints(const std::string& text) {
    std::u32string out;
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        // The lead byte tells the length of the sequence, and the mask on the next line strips its
        // length bits. For C3 A9 the length is 2, C3 & 1F gives 3, and (3 << 6) | 29 gives E9,
        // which is U+00E9.
        const int length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        char32_t c = length == 1 ? lead : lead & (0x7F >> length);
        for (int k = 1; k < length && i + static_cast<std::size_t>(k) < text.size(); ++k)
            c = (c << 6) |
                (static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]) & 0x3F);
        out.push_back(c);
        i += static_cast<std::size_t>(length);
    }
    return out;
}

std::string Hex(char32_t c) {
    char code[16];
    // Pads to at least four digits and lets longer codes run on: E9 becomes U+00E9, 1F600 becomes
    // U+1F600.
    std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(c));
    return code;
}

// The first character of `text` the font cannot draw; line breaks and other controls are
// laid out, not drawn.
std::optional<char32_t> Undrawable(const OpenFont& font, const std::string& text) {
    for (char32_t c : CodePoints(text)) {
        if (c >= 0x20 && !font.Draws(c)) return c;
    }
    return std::nullopt;
}

}  // namespace

std::optional<std::string> GlyphCheck::FirstMissing(
    const std::filesystem::path& fontPath, const std::vector<std::filesystem::path>& files) {
    OpenFont font(fontPath);
    for (const std::filesystem::path& file : files) {
        std::ifstream in(file, std::ios::binary);
        if (!in) throw ToolError(file.string(), "cannot be read");
        std::stringstream text;
        text << in.rdbuf();
        nlohmann::json root;
        // Rethrown as a ToolError because the parser's own message does not know the file's name.
        try {
            root = nlohmann::json::parse(text.str());
        } catch (const nlohmann::json::exception& error) {
            throw ToolError(file.string(), std::string("not valid JSON: ") + error.what());
        }
        std::optional<std::string> missing;
        // A std::function, since the lambda has to call itself by name. Numbers, booleans and
        // nulls match no branch and are passed over.
        std::function<void(const nlohmann::json&, const std::string&)> walk =
            [&](const nlohmann::json& value, const std::string& where) {
                // Once a miss is recorded, the loops still running further up call in here and
                // return at once, so the first finding is not overwritten.
                if (missing) return;
                if (value.is_string()) {
                    const std::string& words = value.get_ref<const std::string&>();
                    if (auto c = Undrawable(font, words)) {
                        missing = file.string() + ": " + where + ": the font " +
                                  fontPath.filename().string() + " has no glyph for " + Hex(*c) +
                                  " in \"" + words + "\"";
                    }
                } else if (value.is_object()) {
                    for (const auto& [key, member] : value.items()) {
                        // Builds the place shown in the message, such as menu.items[0] for the
                        // first entry of the array "items" inside "menu".
                        const std::string at = where.empty() ? key : where + "." + key;
                        if (auto c = Undrawable(font, key)) {
                            missing = file.string() + ": " + at + ": the font " +
                                      fontPath.filename().string() + " has no glyph for " +
                                      Hex(*c) + " in the key";
                            return;
                        }
                        walk(member, at);
                    }
                } else if (value.is_array()) {
                    for (std::size_t i = 0; i < value.size(); ++i)
                        walk(value[i], where + "[" + std::to_string(i) + "]");
                }
            };
        walk(root, "");
        if (missing) return missing;
    }
    return std::nullopt;
}

}  // namespace tools
