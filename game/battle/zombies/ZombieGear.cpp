/*
 * Keeps the record of what a zombie wears in step with the sprites that show it. Wearing a piece
 * records it, or the empty value if its renderer is absent, and one shared template then hides the
 * renderer or gives it a picture loaded on first use. Dropping a piece clears the record and lets
 * a pooled effect carry the same picture away. ZombieHealth reads the record when it sets the hit
 * points, so the gear must be worn before that.
 */
#include "game/battle/zombies/ZombieGear.h"

#include "engine/resources/Resources.h"
#include "game/battle/BattleContext.h"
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

// Copies the mounts as they stand now, so the template must have set them on the zombie before.
ZombieGear::ZombieGear(Zombie& zombie) : zombie_(&zombie), mounts_(zombie.gearMounts) {}

template <class Gear, std::size_t N>
void ZombieGear::Show(engine::SpriteRenderer& renderer, Gear gear,
                      std::array<SpriteRef, N>& pictures) {
    if (gear == Gear{}) {
        renderer.gameObject().SetActive(false);
        return;
    }
    auto index = static_cast<std::size_t>(gear);
    // The enum value is the index. Slot 0 is never filled, since the value 0 has returned above.
    if (index < N && !pictures[index]) {
        const Items& items = zombie_->battle().services().sprites().ITEM_FOR_ZOMBIE;
        // The type of the piece picks the overload. Without a catalogue entry the slot stays empty
        // and is looked up again next time.
        if (const std::string* name = SpriteNameOf(items, gear))
            pictures[index] = engine::Resources::Load<engine::Sprite>(*name);
    }
    // A value past the array, such as 7 for a hat, shows no picture instead of reading out of
    // bounds.
    renderer.SetSprite(index < N ? pictures[index] : nullptr);
    renderer.gameObject().SetActive(true);
}

void ZombieGear::Wear(HAT_OF_ZOMBIE hat) {
    engine::SpriteRenderer* renderer = mounts_.hat.Get();
    hat_ = renderer ? hat : HAT_OF_ZOMBIE::NO_HAT;
    if (renderer) Show(*renderer, hat_, hatPictures_);
}

void ZombieGear::Wear(WEAPON_OF_ZOMBIE weapon) {
    engine::SpriteRenderer* renderer = mounts_.weapon.Get();
    weapon_ = renderer ? weapon : WEAPON_OF_ZOMBIE::NO_WEAPON;
    if (renderer) Show(*renderer, weapon_, weaponPictures_);
}

void ZombieGear::Wear(SHIELD_OF_ZOMBIE shield) {
    engine::SpriteRenderer* renderer = mounts_.shield.Get();
    shield_ = renderer ? shield : SHIELD_OF_ZOMBIE::NO_SHIELD;
    if (renderer) Show(*renderer, shield_, shieldPictures_);
}

void ZombieGear::DropHat() {
    if (hat_ == HAT_OF_ZOMBIE::NO_HAT) return;
    // Cleared first, so a second call returns at once and one hat falls only once.
    hat_ = HAT_OF_ZOMBIE::NO_HAT;
    if (engine::SpriteRenderer* renderer = mounts_.hat.Get()) Drop(*renderer);
}

void ZombieGear::DropShield() {
    if (shield_ == SHIELD_OF_ZOMBIE::NO_SHIELD) return;
    shield_ = SHIELD_OF_ZOMBIE::NO_SHIELD;
    if (engine::SpriteRenderer* renderer = mounts_.shield.Get()) Drop(*renderer);
}

void ZombieGear::Drop(engine::SpriteRenderer& renderer) {
    // Hidden before the pool is asked, so the piece vanishes even when no effect is to be had.
    renderer.gameObject().SetActive(false);
    engine::GameObject* falling = zombie_->battle().pools().Take(E::POOLING_OBJECT::remove_item);
    if (!falling) return;
    falling->transform().SetPosition(renderer.transform().position());
    if (auto* item = falling->GetComponent<FallingGear>()) item->Show(renderer.sprite());
    falling->SetActive(true);
}

}  // namespace game
