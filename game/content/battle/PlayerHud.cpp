#include "game/content/battle/PlayerHud.h"

#include <array>
#include <string>

#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/battle/BattleContext.h"
#include "game/battle/BattleHud.h"
#include "game/battle/BattleKeys.h"
#include "game/battle/defense/SupportThrower.h"
#include "game/battle/player/GunSlotButton.h"
#include "game/content/battle/BattleArt.h"
#include "game/content/battle/KeyLabel.h"
#include "game/content/battle/PlayerLayout.h"
#include "game/foundation/EnumNames.h"

namespace game::content {
namespace {

using SUPPORT = Kinds::SUPPORT;
using engine::GameObject;
using engine::Vec2;

constexpr engine::Color kInk = engine::Color::FromRgb(0x2b1d14);
constexpr engine::Color kGold = engine::Color::FromRgb(0xffcc33);
constexpr Vec2 kSlot{150.0f, 150.0f};
constexpr float kSlotPitch = 165.0f;
// Where a slot's key shows: its top-left corner.
constexpr Vec2 kKeyCorner{-52.0f, 52.0f};

engine::Image& Picture(engine::Transform& parent, std::string name, Vec2 at, Vec2 size,
                       const char* sprite) {
    engine::Image& image = HudPicture(parent, std::move(name), at, sprite);
    image.SetSize(size);
    return image;
}

engine::Text& Count(engine::Transform& parent, Vec2 at) {
    auto& text = HudNode(parent, "txtAmmo", at).AddComponent<engine::Text>("", 34.0f);
    text.SetSize({110.0f, 40.0f});
    text.SetColor(kGold);
    text.SetOutline(3.0f, kInk);
    return text;
}

// A slot of the bottom panel: its plate as a button, its icon as its first child, its count
// as its second (on a badge when the slot always has a count).
struct SlotWidgets {
    engine::Button& button;
    engine::Image& icon;
    engine::Text& count;
};

SlotWidgets Slot(engine::Transform& panel, std::string name, Vec2 at, Vec2 iconSize, bool badged) {
    engine::Image& plate = Picture(panel, std::move(name), at, kSlot, "ui/battle_slot");
    plate.SetRaycastTarget(true);
    engine::Image& icon = Picture(plate.transform(), "imaIcon", {0.0f, 12.0f}, iconSize, nullptr);
    if (badged) {
        // The badge rides on the icon, so that the count stays the second child.
        engine::Image& badge =
            Picture(icon.transform(), "badge", {38.0f, -64.0f}, {84.0f, 40.0f}, "ui/ammo_badge");
        badge.SetType(engine::ImageType::Sliced);
    }
    engine::Text& count = Count(plate.transform(), {38.0f, -52.0f});
    return {plate.gameObject().AddComponent<engine::Button>(), icon, count};
}

// Centres a row of slots on the panel: five give x = -330, -165, 0, 165 and 330, and four give
// -247.5, -82.5, 82.5 and 247.5.
float SlotX(int index, int count) {
    return (static_cast<float>(index) - 0.5f * static_cast<float>(count - 1)) * kSlotPitch;
}

void BuildGunSlots(BattleContext& battle, GameObject& panel, BattleKeys& keys) {
    for (int i = 0; i < kGunSlots; ++i) {
        SlotWidgets slot = Slot(panel.transform(), "buChoose", {SlotX(i, kGunSlots), 0.0f},
                                {136.0f, 68.0f}, false);
        slot.button.gameObject().AddComponent<GunSlotButton>(
            battle, i,
            GunSlotButton::Widgets{&slot.button, &slot.icon, &slot.count,
                                   SpriteNamed("ui/battle_slot"),
                                   SpriteNamed("ui/battle_slot_selected")});
        BindKey(keys, slot.button, engine::DigitKey(i + 1), kKeyCorner);
    }
}

// The four supports in their panel, each in an object named after its kind.
void BuildSupportButtons(GameObject& panel, SupportThrower& supports, BattleKeys& keys) {
    constexpr std::array<SUPPORT, 4> kinds{SUPPORT::grenade, SUPPORT::freeze, SUPPORT::poison,
                                           SUPPORT::big_bomb};
    for (std::size_t i = 0; i < kinds.size(); ++i) {
        const SUPPORT kind = kinds[i];
        std::string name(EnumName(kind));
        GameObject& holder =
            HudNode(panel.transform(), name, {SlotX(static_cast<int>(i), 4) * 1.15f, 0.0f});
        SlotWidgets slot = Slot(holder.transform(), "buUse", {}, {100.0f, 100.0f}, true);
        slot.icon.SetSprite(SpriteNamed("icons/support_" + name));
        slot.button.onClick.AddListener(&supports, [&supports, kind] { supports.Use(kind); });
        supports.buttons().Add({kind, &slot.button, &slot.count});
        BindKey(keys, slot.button, engine::DigitKey(static_cast<int>(i) + 1), kKeyCorner);
    }
}

GameObject& BuildMarker() {
    // Created without a parent, so the marker is placed in the world and not within the display.
    GameObject& marker = engine::CreateGameObject("m_tranOfPointOfSupport");
    auto& picture =
        marker.AddComponent<engine::SpriteRenderer>(SpriteNamed("effects/support_marker"));
    picture.SetSortingOrder(kMarkerOrder);
    picture.SetColor(engine::Color::White().WithAlpha(0.85f));
    return marker;
}

}  // namespace

void BuildPlayerHud(BattleContext& battle, BattleHud& hud) {
    BattleKeys* keys = hud.gameObject().GetComponent<BattleKeys>();
    if (!keys) throw MissingBattlePart("keys");
    if (GameObject* guns = hud.widgets().gunsPanel.Get()) BuildGunSlots(battle, *guns, *keys);
    GameObject& marker = BuildMarker();
    auto& supports =
        engine::CreateGameObject("TheSupportManager").AddComponent<SupportThrower>(battle, &marker);
    battle.Join(supports);
    if (GameObject* panel = hud.widgets().supportsPanel.Get())
        BuildSupportButtons(*panel, supports, *keys);
}

}  // namespace game::content
