/*
 * Keeps the worn pieces and their renderers in step. SetItem records a piece and Wear shows its
 * picture, fetched by name through the catalogue and then kept for later releases. RemoveHat and
 * RemoveShield empty the slot first and then let Drop replace the worn sprite with a pooled
 * falling copy. The renderers are taken once, in the constructor, so the owner must have them set
 * by then.
 */
#include "game/battle/zombies/ItemsSystem.h"

#include "engine/resources/Resources.h"
#include "game/battle/TheObjectPoolingManager.h"
#include "game/battle/effects/RemoveItem.h"
#include "game/battle/zombies/Zombie.h"
#include "game/catalogue/TheSpriteManager.h"

namespace game {
namespace {

using E = TheEnumManager;
using Items = TheSpriteManager::ItemsForZombie;

// The sprite name the catalogue gives a piece, or nullptr.
const std::string* SpriteNameOf(const Items& items, E::HAT_OF_ZOMBIE hat) {
    // The result points into the catalogue's entry, so it is meant for immediate use.
    const auto* entry = items.GetHat(hat);
    return entry ? &entry->sprSprite : nullptr;
}
const std::string* SpriteNameOf(const Items& items, E::WEAPON_OF_ZOMBIE weapon) {
    const auto* entry = items.GetWeapon(weapon);
    return entry ? &entry->sprSprite : nullptr;
}
const std::string* SpriteNameOf(const Items& items, E::SHIELD_OF_ZOMBIE shield) {
    const auto* entry = items.GetShield(shield);
    return entry ? &entry->sprSprite : nullptr;
}

}  // namespace

ItemsSystem::ItemsSystem(Zombie* _zombie) : ZOMBIE(_zombie) {
    // Without an owner the renderers stay empty, and SetItem then records the empty value whatever
    // it is given.
    if (!_zombie) return;
    sprItem_Hat = _zombie->sprItem_Hat;
    sprItem_Shield = _zombie->sprItem_Shield;
    sprItem_Weapon = _zombie->sprItem_Weapon;
}

template <class Gear, std::size_t N>
void ItemsSystem::Wear(engine::SpriteRenderer* renderer, Gear gear,
                       std::array<SpriteRef, N>& pictures) {
    if (gear == Gear{}) {
        renderer->gameObject().SetActive(false);
        return;
    }
    auto index = static_cast<std::size_t>(gear);
    // The bound guards the fixed arrays: hats have 7 places, so index 6 is the last one kept and a
    // higher value shows no picture. A failed lookup leaves the place empty and is tried again
    // next time.
    if (index < N && !pictures[index]) {
        TheSpriteManager* catalogue = TheSpriteManager::Instance.Get();
        const std::string* name =
            catalogue ? SpriteNameOf(catalogue->ITEM_FOR_ZOMBIE, gear) : nullptr;
        if (name) pictures[index] = engine::Resources::Load<engine::Sprite>(*name);
    }
    renderer->SetSprite(index < N ? pictures[index] : nullptr);
    renderer->gameObject().SetActive(true);
}

void ItemsSystem::SetItem(HAT_OF_ZOMBIE _hat) {
    engine::SpriteRenderer* renderer = sprItem_Hat.Get();
    eHat = renderer ? _hat : HAT_OF_ZOMBIE::NO_HAT;
    if (renderer) Wear(renderer, eHat, hatPictures_);
}

void ItemsSystem::SetItem(WEAPON_OF_ZOMBIE _weapon) {
    engine::SpriteRenderer* renderer = sprItem_Weapon.Get();
    eWeapon = renderer ? _weapon : WEAPON_OF_ZOMBIE::NO_WEAPON;
    if (renderer) Wear(renderer, eWeapon, weaponPictures_);
}

void ItemsSystem::SetItem(SHIELD_OF_ZOMBIE _shield) {
    engine::SpriteRenderer* renderer = sprItem_Shield.Get();
    eShield = renderer ? _shield : SHIELD_OF_ZOMBIE::NO_SHIELD;
    if (renderer) Wear(renderer, eShield, shieldPictures_);
}

void ItemsSystem::RemoveHat() {
    // Makes a repeated call harmless: one hat falls once.
    if (eHat == HAT_OF_ZOMBIE::NO_HAT) return;
    eHat = HAT_OF_ZOMBIE::NO_HAT;
    if (engine::SpriteRenderer* renderer = sprItem_Hat.Get()) Drop(*renderer);
}

void ItemsSystem::RemoveShield() {
    if (eShield == SHIELD_OF_ZOMBIE::NO_SHIELD) return;
    eShield = SHIELD_OF_ZOMBIE::NO_SHIELD;
    if (engine::SpriteRenderer* renderer = sprItem_Shield.Get()) Drop(*renderer);
}

void ItemsSystem::Drop(engine::SpriteRenderer& renderer) {
    // The worn piece disappears even when the pool has no effect to give. The hidden renderer
    // still supplies the position and sprite used below.
    renderer.gameObject().SetActive(false);
    engine::GameObject* falling = TheObjectPoolingManager::Take(E::POOLING_OBJECT::remove_item);
    if (!falling) return;
    _effect = falling;
    falling->transform().SetPosition(renderer.transform().position());
    if (auto* item = falling->GetComponent<RemoveItem>()) item->SetItem(renderer.sprite());
    falling->SetActive(true);
}

}  // namespace game
