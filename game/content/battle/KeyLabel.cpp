#include "game/content/battle/KeyLabel.h"

#include <string>

#include "engine/core/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/battle/BattleKeys.h"
#include "game/content/battle/BattleArt.h"

namespace game::content {
namespace {

constexpr engine::Color kInk = engine::Color::FromRgb(0x2b1d14);
constexpr float kLabelSize = 28.0f;
constexpr float kBadgeHeight = 44.0f;
constexpr float kLetterWidth = 18.0f;  // each letter past the first widens the badge

}  // namespace

void BindKey(BattleKeys& keys, engine::Button& button, engine::Key key, engine::Vec2 corner) {
    const std::string words(BattleKeys::Label(key));
    // On a dark badge, so that it reads over the button's picture.
    engine::GameObject& label = engine::CreateGameObject("txtKey", &button.transform());
    label.transform().SetLocalPosition({corner.x, corner.y, 0.0f});
    auto& badge = label.AddComponent<engine::Image>(SpriteNamed("ui/ammo_badge"));
    badge.SetType(engine::ImageType::Sliced);
    badge.SetSize(
        {kBadgeHeight + kLetterWidth * static_cast<float>(words.size() - 1), kBadgeHeight});
    engine::GameObject& text = engine::CreateGameObject("key", &label.transform());
    auto& letters = text.AddComponent<engine::Text>(words, kLabelSize);
    letters.SetSize({badge.size().x, kBadgeHeight});
    letters.SetOutline(3.0f, kInk);
    // Over the battlefield they are pictures like the others: a touch goes through them.
    badge.SetRaycastTarget(false);
    letters.SetRaycastTarget(false);
    label.SetActive(false);
    keys.Add({key, &button, &label});
}

}  // namespace game::content
