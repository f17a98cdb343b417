#pragma once
// "+N": how the screens write an amount the player gets ("+220" gems, "+20%" bonus).

#include <string>
#include <string_view>

namespace game::ui {

[[nodiscard]] inline std::string PlusText(int amount, std::string_view after = {}) {
    std::string text = "+";
    text += std::to_string(amount);
    text += after;
    return text;
}

}  // namespace game::ui
