/*
 * Turns state passed in by the callers into the look of the armory's rows, buttons and figures,
 * and keeps none of it. The sprites it sets itself come through Art, and texts go out as Words for
 * TableWords to set. The small setters skip a null widget, while Dress needs its button and
 * caption to exist.
 */
#include "game/screens/armory/ArmoryLook.h"

#include <cstdio>

#include "engine/core/GameObject.h"
#include "engine/platform/Log.h"
#include "engine/resources/Resources.h"
#include "game/screens/ui/PressedLook.h"
#include "game/screens/ui/TableWords.h"

namespace game {

// An empty name gives null without a warning; a name that fails to load gives null with one.
std::shared_ptr<const engine::Sprite> ArmoryLook::Art(std::string_view name) {
    if (name.empty()) return nullptr;
    auto sprite = engine::Resources::Load<engine::Sprite>(name);
    if (!sprite) engine::Log::Warning("ARMORY: no picture \"", name, "\"");
    return sprite;
}

void ArmoryLook::TintRow(engine::Image* row, bool shown) {
    if (!row) return;
    row->SetColor(shown ? engine::Color::White() : kRowGreyed);
    // A missing plate leaves the row the sprite it already has, and only the colour marks the
    // change.
    if (auto plate = Art(shown ? "ui/row_selected" : "ui/row")) row->SetSprite(std::move(plate));
}

void ArmoryLook::Dress(const ArmoryLayout::ActionWidgets& action, ui::Words words, bool grey,
                       std::string_view face) {
    // Grey wins over `face`, which then goes unused.
    ui::PressedLook::Dress(action.button->gameObject(), grey ? kGreyFace : face);
    ui::TableWords::Say(*action.caption, std::move(words));
    // A button that refuses has nothing to sell: its price stands aside.
    if (engine::GameObject* price = action.price.Get()) price->SetActive(!grey);
}

void ArmoryLook::SetOpaque(engine::UiElement* element, bool opaque) {
    if (element) element->SetColor(engine::Color::White().WithAlpha(opaque ? 1.0f : 0.0f));
}

void ArmoryLook::SetText(engine::Text* text, ui::Words words) {
    if (text) ui::TableWords::Say(*text, std::move(words));
}

void ArmoryLook::SetFill(engine::Image* bar, float amount) {
    if (bar) bar->SetFillAmount(amount);
}

void ArmoryLook::SetSprite(engine::Image* image, std::string_view name) {
    // Unlike in TintRow, a null from Art is passed on, so an empty name replaces the old picture
    // with none.
    if (image) image->SetSprite(Art(name));
}

void ArmoryLook::Show(engine::Component* part, bool shown) {
    if (part) part->gameObject().SetActive(shown);
}

ui::Words ArmoryLook::LockedState(TextTable& texts, bool gemsOnly, int levelsToWin) {
    if (gemsOnly) return ui::Words::Of(texts, "armory.locked");
    return ui::Words::Of(texts, "armory.locked_by_levels", {std::to_string(levelsToWin)});
}

std::string ArmoryLook::Number(float value, int decimals) {
    char text[32];
    std::snprintf(text, sizeof text, "%.*f", decimals, static_cast<double>(value));
    std::string number(text);
    // Zeros are cut only when there is a point, or 10 would turn into 1. With two decimals, 2.9
    // prints as 2.90 and becomes 2.9, while 3 prints as 3.00, shrinks to "3." and then loses the
    // point.
    if (number.find('.') != std::string::npos) {
        number.erase(number.find_last_not_of('0') + 1);
        if (number.back() == '.') number.pop_back();
    }
    return number;
}

ui::Words ArmoryLook::Figure(TextTable& texts, std::string_view what, std::string value) {
    return ui::Words::Of(texts, "armory." + std::string(what), {std::move(value)});
}

ui::Words ArmoryLook::Rising(TextTable& texts, std::string_view what, int value, int next) {
    return ui::Words::Of(texts, "armory." + std::string(what) + "_rising",
                         {std::to_string(value), std::to_string(next)});
}

}  // namespace game
