/*
 * Fills a named blank in a text by replacing each occurrence in a copy.
 */
#include "game/foundation/PlayerWords.h"

namespace game {

std::string PlayerWords::Fill(std::string_view words, std::string_view name,
                              std::string_view value) {
    std::string blank = "{";
    blank.append(name).append("}");
    std::string filled(words);
    // Searching resumes after the inserted value, so braces inside it are not filled again.
    for (std::size_t at = filled.find(blank); at != std::string::npos;
         at = filled.find(blank, at + value.size())) {
        filled.replace(at, blank.size(), value);
    }
    return filled;
}

}  // namespace game
