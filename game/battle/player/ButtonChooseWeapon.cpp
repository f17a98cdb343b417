/*
 * Binds one slot to an entry of the equipped list and keeps it in step through events. Start finds
 * the gun and the slot's children; OnEnable and OnDisable pair the subscriptions. A press asks the
 * soldier to change guns, while the slot's look follows from OnChangedWeapon rather than from the
 * press.
 */
#include "game/battle/player/ButtonChooseWeapon.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/resources/Resources.h"
#include "game/battle/BattleSounds.h"
#include "game/battle/player/Soldier.h"
#include "game/catalogue/GunData.h"
#include "game/catalogue/TheWeaponManager.h"
#include "game/foundation/TheEventManager.h"

namespace game {
namespace {

// Gives null when the child or its component is missing; Start and ShowAmmo test for that.
template <class T>
T* ChildComponent(engine::GameObject& object, std::size_t index) {
    const auto& children = object.transform().children();
    return index < children.size() ? children[index]->gameObject().GetComponent<T>() : nullptr;
}

}  // namespace

void ButtonChooseWeapon::Start() {
    TheWeaponManager* catalogue = TheWeaponManager::Instance.Get();
    const auto count = catalogue ? catalogue->LIST_EQUIPED_WEAPON.size() : 0u;
    // Without a catalogue the count is 0 and any index fails, so the code past this test can use
    // the pointer unchecked. With two guns, indexes 0 and 1 stay and 2 hides.
    if (iIndexOfWeapon < 0 || static_cast<std::size_t>(iIndexOfWeapon) >= count) {
        gameObject().SetActive(false);
        return;
    }
    GUN_DATA = catalogue->LIST_EQUIPED_WEAPON[static_cast<std::size_t>(iIndexOfWeapon)];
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

void ButtonChooseWeapon::OnEnable() {
    TheEventManager::OnWeaponShot.Subscribe(this, &ButtonChooseWeapon::HandleWeaponShot);
    TheEventManager::OnChangedWeapon.Subscribe(this, &ButtonChooseWeapon::HandleChangedWeapon);
}

void ButtonChooseWeapon::OnDisable() {
    TheEventManager::OnWeaponShot.Unsubscribe(this, &ButtonChooseWeapon::HandleWeaponShot);
    TheEventManager::OnChangedWeapon.Unsubscribe(this, &ButtonChooseWeapon::HandleChangedWeapon);
}

void ButtonChooseWeapon::Choose() {
    BattleSounds::PlaySound(BattleSounds::SOUND::ui_click_next);
    Soldier* soldier = Soldier::Instance.Get();
    if (soldier && GUN_DATA) soldier->WEAPON_MANAGER.ChooseWeapon(GUN_DATA->DATA().eWeapon);
}

void ButtonChooseWeapon::HandleWeaponShot(GunData& _gundata) {
    // Guns are told apart by address, so GUN_DATA must point at the same object the event carries,
    // not at a copy.
    if (&_gundata == GUN_DATA) ShowAmmo();
}

void ButtonChooseWeapon::HandleChangedWeapon(GunData& _gundata) {
    bool chosen = &_gundata == GUN_DATA;
    float scale = chosen ? 1.0f : kOtherScale;
    transform().SetLocalScale({scale, scale});
    if (auto* plate = gameObject().GetComponent<engine::Image>()) {
        const auto& sprite = chosen ? sprSlotSelected : sprSlot;
        if (sprite) plate->SetSprite(sprite);
    }
}

void ButtonChooseWeapon::ShowAmmo() {
    // An event heard before Start has looked up the text and the gun is ignored here; Start calls
    // this itself after the lookup.
    engine::Text* text = txtAmmo.Get();
    if (!text || !GUN_DATA) return;
    text->SetText(GUN_DATA->DATA().bIsDefaultGun ? ""
                                                 : std::to_string(GUN_DATA->DATA().iCurrentAmmo));
}

}  // namespace game
