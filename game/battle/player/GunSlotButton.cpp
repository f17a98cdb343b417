#include "game/battle/player/GunSlotButton.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/resources/Resources.h"
#include "game/battle/BattleSounds.h"
#include "game/battle/player/Soldier.h"
#include "game/catalogue/ArmoryCatalogue.h"
#include "game/catalogue/GunData.h"
#include "game/foundation/EventHub.h"

namespace game {
namespace {

template <class T>
T* ChildComponent(engine::GameObject& object, std::size_t index) {
    const auto& children = object.transform().children();
    return index < children.size() ? children[index]->gameObject().GetComponent<T>() : nullptr;
}

}  // namespace

void GunSlotButton::Start() {
    ArmoryCatalogue* catalogue = ArmoryCatalogue::Instance.Get();
    const auto count = catalogue ? catalogue->equippedGuns.size() : 0u;
    if (iIndexOfWeapon < 0 || static_cast<std::size_t>(iIndexOfWeapon) >= count) {
        gameObject().SetActive(false);
        return;
    }
    GUN_DATA = catalogue->equippedGuns[static_cast<std::size_t>(iIndexOfWeapon)];
    buChoose = gameObject().GetComponent<engine::Button>();
    if (engine::Button* button = buChoose.Get())
        button->onClick.AddListener(this, [this] { Choose(); });
    imaIcon = ChildComponent<engine::Image>(gameObject(), 0);
    txtAmmo = ChildComponent<engine::Text>(gameObject(), 1);
    ShowAmmo();
    if (engine::Image* icon = imaIcon.Get()) {
        icon->SetSprite(engine::Resources::Load<engine::Sprite>(GUN_DATA->sprIcon));
    }
    if (iIndexOfWeapon == 0) Invoke("Choose", kFirstChoice, [this] { Choose(); });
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
    BattleSounds::PlaySound(BattleSounds::SOUND::ui_click_next);
    Soldier* soldier = Soldier::Instance.Get();
    if (soldier && GUN_DATA) soldier->WEAPON_MANAGER.ChooseWeapon(GUN_DATA->State().eWeapon);
}

void GunSlotButton::HandleWeaponShot(GunData& _gundata) {
    if (&_gundata == GUN_DATA) ShowAmmo();
}

void GunSlotButton::HandleChangedWeapon(GunData& _gundata) {
    bool chosen = &_gundata == GUN_DATA;
    float scale = chosen ? 1.0f : kOtherScale;
    transform().SetLocalScale({scale, scale});
    if (auto* plate = gameObject().GetComponent<engine::Image>()) {
        const auto& sprite = chosen ? sprSlotSelected : sprSlot;
        if (sprite) plate->SetSprite(sprite);
    }
}

void GunSlotButton::ShowAmmo() {
    engine::Text* text = txtAmmo.Get();
    if (!text || !GUN_DATA) return;
    text->SetText(GUN_DATA->State().bIsDefaultGun ? ""
                                                 : std::to_string(GUN_DATA->State().iCurrentAmmo));
}

}  // namespace game
