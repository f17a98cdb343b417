#pragma once
// A player text with a blank to fill: the text is written once, whole, with its blank named
// in braces ("{gun}没有子弹了!"), so that a table of texts in another language can move the
// blank where that language puts it.

#include <string>
#include <string_view>

namespace game {

class PlayerWords {
public:
    // `words` with every `{name}` replaced by `value`.
    [[nodiscard]] static std::string Fill(std::string_view words, std::string_view name,
                                          std::string_view value);
};

}  // namespace game
