/*
 * Binds one slot of the panel to an equipped gun and keeps its count and plate current. Start
 * looks the gun up once; from then on the slot reacts to the shot and weapon-change events it
 * hears while enabled. Pressing it only asks the soldier's guns for the change, and the slot's
 * look follows when OnChangedWeapon arrives.
 */
#include "game/battle/player/GunSlotButton.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/resources/Resources.h"
#include "game/battle/BattleContext.h"
#include "game/battle/player/Soldier.h"
#include "game/catalogue/ArmoryCatalogue.h"
#include "game/catalogue/GunData.h"
#include "game/foundation/EventHub.h"

namespace game {

GunSlotButton::GunSlotButton(BattleContext& battle, int index, Widgets widgets)
    : battle_(battle.shared_from_this()), index_(index), widgets_(std::move(widgets)) {}

void GunSlotButton::Start() {
    const auto& equipped = battle_->services().armory().equippedGuns;
    // The sign is tested first, since a negative index cast to size_t would become a huge number.
    if (index_ < 0 || static_cast<std::size_t>(index_) >= equipped.size()) {
        gameObject().SetActive(false);
        return;
    }
    gun_ = equipped[static_cast<std::size_t>(index_)];
    if (engine::Button* button = widgets_.button.Get())
        button->onClick.AddListener(this, [this] { Choose(); });
    ShowAmmo();
    if (engine::Image* icon = widgets_.icon.Get()) {
        icon->SetSprite(engine::Resources::Load<engine::Sprite>(gun_->sprIcon));
    }
    // The automatic choice takes the same path as a press, click sound included.
    if (index_ == 0) Invoke("Choose", kFirstChoice, [this] { Choose(); });
}

void GunSlotButton::OnEnable() {
    EventHub::OnWeaponShot.Subscribe(this, &GunSlotButton::HandleWeaponShot);
    EventHub::OnChangedWeapon.Subscribe(this, &GunSlotButton::HandleChangedWeapon);
}

void GunSlotButton::OnDisable() {
    EventHub::OnWeaponShot.Unsubscribe(this, &GunSlotButton::HandleWeaponShot);
    EventHub::OnChangedWeapon.Unsubscribe(this, &GunSlotButton::HandleChangedWeapon);
}

void GunSlotButton::Choose() {
    battle_->sounds().Play(BattleSounds::SOUND::ui_click_next);
    if (gun_) battle_->soldier().guns().Choose(gun_->State().eWeapon);
}

void GunSlotButton::HandleWeaponShot(GunData& gun) {
    // Guns are matched by address, so the event must carry the same record that the armory's list
    // points to.
    if (&gun == gun_) ShowAmmo();
}

void GunSlotButton::HandleChangedWeapon(GunData& gun) {
    bool chosen = &gun == gun_;
    float scale = chosen ? 1.0f : kOtherScale;
    transform().SetLocalScale({scale, scale});
    if (auto* plate = gameObject().GetComponent<engine::Image>()) {
        const auto& sprite = chosen ? widgets_.chosenPlate : widgets_.plate;
        // A slot given no sprite for this state keeps the plate it has and changes only in size.
        if (sprite) plate->SetSprite(sprite);
    }
}

void GunSlotButton::ShowAmmo() {
    engine::Text* text = widgets_.ammo.Get();
    if (!text || !gun_) return;
    // The starting gun gets an empty text, as its stock is not counted.
    text->SetText(gun_->State().bIsDefaultGun ? "" : std::to_string(gun_->State().iCurrentAmmo));
}

}  // namespace game
