#pragma once
// How the armory shows the state of its rows and buttons, in one place so that every tab looks
// the same: the row shown in the detail panel in full colour and the others greyed, a button
// on its own face while it acts and on the grey one when it refuses, pictures faded out when
// there is nothing to show, and the figures written as a player reads them.

#include <memory>
#include <string>
#include <string_view>

#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/screens/armory/ArmoryLayout.h"
#include "game/screens/ui/Words.h"
#include "game/texts/TextTable.h"

namespace game {

class ArmoryLook {
public:
    // Faces of the armory's buttons.
    static constexpr std::string_view kWoodFace = "ui/button_wood";
    static constexpr std::string_view kGoldFace = "ui/button_gold";
    static constexpr std::string_view kGreyFace = "ui/button_gray";
    // A tab that is not open is tinted (160, 160, 160).
    static constexpr engine::Color kTabClosed{160.0f / 255.0f, 160.0f / 255.0f, 160.0f / 255.0f,
                                              1.0f};
    // Rows not shown in the panel.
    static constexpr engine::Color kRowGreyed{0.5f, 0.5f, 0.5f, 1.0f};

    // A picture of the interface's art, or nothing (logged) when it is missing.
    [[nodiscard]] static std::shared_ptr<const engine::Sprite> Art(std::string_view name);
    // The row shown in the detail panel is white and on its highlighted plate.
    static void TintRow(engine::Image* row, bool shown);
    // A button's words, on its own face (`face`) or on the grey one, where its price stands
    // aside.
    static void Dress(const ArmoryLayout::ActionWidgets& action, ui::Words words, bool grey,
                      std::string_view face);
    // Opaque white, or fully transparent.
    static void SetOpaque(engine::UiElement* element, bool opaque);
    static void SetText(engine::Text* text, ui::Words words);
    static void SetFill(engine::Image* bar, float amount);
    static void SetSprite(engine::Image* image, std::string_view name);
    static void Show(engine::Component* part, bool shown);

    // The state of a gun or defence not yet owned: sold for gems only, or given once enough
    // levels are won (the count is of levels won, not a level's number).
    [[nodiscard]] static ui::Words LockedState(TextTable& texts, bool gemsOnly, int levelsToWin);

    // A figure with at most `decimals` decimals, without trailing zeros ("2.9", "0.25", "3").
    [[nodiscard]] static std::string Number(float value, int decimals);
    // A figure's words under "armory.<what>" ("伤害  <value>"), and the rising one under
    // "armory.<what>_rising" ("伤害  <value> → <next>").
    [[nodiscard]] static ui::Words Figure(TextTable& texts, std::string_view what,
                                          std::string value);
    [[nodiscard]] static ui::Words Rising(TextTable& texts, std::string_view what, int value,
                                          int next);
};

}  // namespace game
