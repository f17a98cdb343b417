#include "game/screens/armory/ArmoryLook.h"

#include <cstdio>

#include "engine/core/GameObject.h"
#include "engine/platform/Log.h"
#include "engine/resources/Resources.h"
#include "game/foundation/PlayerWords.h"
#include "game/screens/ui/PressedLook.h"

namespace game {

std::shared_ptr<const engine::Sprite> ArmoryLook::Art(std::string_view name) {
    if (name.empty()) return nullptr;
    auto sprite = engine::Resources::Load<engine::Sprite>(name);
    if (!sprite) engine::Log::Warning("ARMORY: no picture \"", name, "\"");
    return sprite;
}

void ArmoryLook::TintRow(engine::Image* row, bool shown) {
    if (!row) return;
    row->SetColor(shown ? engine::Color::White() : kRowGreyed);
    if (auto plate = Art(shown ? "ui/row_selected" : "ui/row")) row->SetSprite(std::move(plate));
}

void ArmoryLook::Dress(const ArmoryLayout::ActionWidgets& action, std::string_view words, bool grey,
                       std::string_view face) {
    ui::PressedLook::Dress(action.button->gameObject(), grey ? kGreyFace : face);
    action.caption->SetText(std::string(words));
    // A button that refuses has nothing to sell: its price stands aside.
    if (engine::GameObject* price = action.price.Get()) price->SetActive(!grey);
}

void ArmoryLook::SetOpaque(engine::UiElement* element, bool opaque) {
    if (element) element->SetColor(engine::Color::White().WithAlpha(opaque ? 1.0f : 0.0f));
}

void ArmoryLook::SetText(engine::Text* text, std::string words) {
    if (text) text->SetText(std::move(words));
}

void ArmoryLook::SetFill(engine::Image* bar, float amount) {
    if (bar) bar->SetFillAmount(amount);
}

void ArmoryLook::SetSprite(engine::Image* image, std::string_view name) {
    if (image) image->SetSprite(Art(name));
}

void ArmoryLook::Show(engine::Component* part, bool shown) {
    if (part) part->gameObject().SetActive(shown);
}

std::string ArmoryLook::LockedState(bool gemsOnly, int levelsToWin) {
    if (gemsOnly) return kLocked;
    return PlayerWords::Fill(kLockedByLevels, "levels", std::to_string(levelsToWin));
}

std::string ArmoryLook::Number(float value, int decimals) {
    char text[32];
    std::snprintf(text, sizeof text, "%.*f", decimals, static_cast<double>(value));
    std::string number(text);
    if (number.find('.') != std::string::npos) {
        number.erase(number.find_last_not_of('0') + 1);
        if (number.back() == '.') number.pop_back();
    }
    return number;
}

std::string ArmoryLook::Figure(std::string_view label, std::string_view value) {
    std::string line(label);
    line += "  ";
    line += value;
    return line;
}

std::string ArmoryLook::Rising(std::string_view label, int value, int next) {
    return Figure(label, std::to_string(value) + " → " + std::to_string(next));
}

}  // namespace game
