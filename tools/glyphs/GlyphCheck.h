#pragma once
// Every character the game's texts use must be in the font it draws them with: a glyph the
// font lacks is drawn as an empty box, and the player reads nothing. The check reads the
// tables of texts and the designer records whose words join them, walks every text in them
// (keys and values alike) and stops at the first character the font has no glyph for, naming
// the file, where in it, the character and the font.

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace tools {

class GlyphCheck {
public:
    // The first character of `files` (JSON) that `font` (face 0 of a TrueType file or
    // collection) cannot draw, as one line; nothing when the font draws them all. A file that
    // cannot be read or is not JSON throws a ToolError naming it.
    [[nodiscard]] static std::optional<std::string> FirstMissing(
        const std::filesystem::path& font, const std::vector<std::filesystem::path>& files);
};

}  // namespace tools
