#include "game/battle/zombies/ZombieGear.h"

#include "engine/resources/Resources.h"
#include "game/battle/BattlePools.h"
#include "game/battle/effects/FallingGear.h"
#include "game/battle/zombies/Zombie.h"
#include "game/catalogue/SpriteCatalogue.h"

namespace game {
namespace {

using E = Kinds;
using Items = SpriteCatalogue::ItemsForZombie;

// The sprite name the catalogue gives a piece, or nullptr.
const std::string* SpriteNameOf(const Items& items, E::HAT_OF_ZOMBIE hat) {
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

ZombieGear::ZombieGear(Zombie* _zombie) : ZOMBIE(_zombie) {
    if (!_zombie) return;
    sprItem_Hat = _zombie->sprItem_Hat;
    sprItem_Shield = _zombie->sprItem_Shield;
    sprItem_Weapon = _zombie->sprItem_Weapon;
}

template <class Gear, std::size_t N>
void ZombieGear::Wear(engine::SpriteRenderer* renderer, Gear gear,
                      std::array<SpriteRef, N>& pictures) {
    if (gear == Gear{}) {
        renderer->gameObject().SetActive(false);
        return;
    }
    auto index = static_cast<std::size_t>(gear);
    if (index < N && !pictures[index]) {
        SpriteCatalogue* catalogue = SpriteCatalogue::Instance.Get();
        const std::string* name =
            catalogue ? SpriteNameOf(catalogue->ITEM_FOR_ZOMBIE, gear) : nullptr;
        if (name) pictures[index] = engine::Resources::Load<engine::Sprite>(*name);
    }
    renderer->SetSprite(index < N ? pictures[index] : nullptr);
    renderer->gameObject().SetActive(true);
}

void ZombieGear::SetItem(HAT_OF_ZOMBIE _hat) {
    engine::SpriteRenderer* renderer = sprItem_Hat.Get();
    eHat = renderer ? _hat : HAT_OF_ZOMBIE::NO_HAT;
    if (renderer) Wear(renderer, eHat, hatPictures_);
}

void ZombieGear::SetItem(WEAPON_OF_ZOMBIE _weapon) {
    engine::SpriteRenderer* renderer = sprItem_Weapon.Get();
    eWeapon = renderer ? _weapon : WEAPON_OF_ZOMBIE::NO_WEAPON;
    if (renderer) Wear(renderer, eWeapon, weaponPictures_);
}

void ZombieGear::SetItem(SHIELD_OF_ZOMBIE _shield) {
    engine::SpriteRenderer* renderer = sprItem_Shield.Get();
    eShield = renderer ? _shield : SHIELD_OF_ZOMBIE::NO_SHIELD;
    if (renderer) Wear(renderer, eShield, shieldPictures_);
}

void ZombieGear::RemoveHat() {
    if (eHat == HAT_OF_ZOMBIE::NO_HAT) return;
    eHat = HAT_OF_ZOMBIE::NO_HAT;
    if (engine::SpriteRenderer* renderer = sprItem_Hat.Get()) Drop(*renderer);
}

void ZombieGear::RemoveShield() {
    if (eShield == SHIELD_OF_ZOMBIE::NO_SHIELD) return;
    eShield = SHIELD_OF_ZOMBIE::NO_SHIELD;
    if (engine::SpriteRenderer* renderer = sprItem_Shield.Get()) Drop(*renderer);
}

void ZombieGear::Drop(engine::SpriteRenderer& renderer) {
    renderer.gameObject().SetActive(false);
    engine::GameObject* falling = BattlePools::Take(E::POOLING_OBJECT::remove_item);
    if (!falling) return;
    _effect = falling;
    falling->transform().SetPosition(renderer.transform().position());
    if (auto* item = falling->GetComponent<FallingGear>()) item->SetItem(renderer.sprite());
    falling->SetActive(true);
}

}  // namespace game
