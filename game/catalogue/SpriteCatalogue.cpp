/*
 * Finds the sprite entry for a piece of zombie gear or a thrown support by its kind, in lists
 * handed over at construction.
 */
#include "game/catalogue/SpriteCatalogue.h"

#include "game/catalogue/FirstWith.h"

namespace game {

using Items = SpriteCatalogue::ItemsForZombie;

// The result points at an entry of the list, so adding or removing entries can leave it dangling.
const Items::HatItemForZombie* Items::GetHat(Kinds::HAT_OF_ZOMBIE hat) const {
    return FirstWith(LIST_HAT_FOR_ZOMBIE, &HatItemForZombie::eHat, hat);
}

const Items::WeaponItemForZombie* Items::GetWeapon(Kinds::WEAPON_OF_ZOMBIE weapon) const {
    return FirstWith(LIST_WEAPON_FOR_ZOMBIE, &WeaponItemForZombie::eWeapon, weapon);
}

const Items::ShieldItemForZombie* Items::GetShield(Kinds::SHIELD_OF_ZOMBIE shield) const {
    return FirstWith(LIST_SHIELD_FOR_ZOMBIE, &ShieldItemForZombie::eShield, shield);
}

// Both arguments are taken by value and moved on, so passing temporaries avoids copying the lists.
SpriteCatalogue::SpriteCatalogue(ItemsForZombie items, std::vector<SpriteOfSupport> supports)
    : ITEM_FOR_ZOMBIE(std::move(items)), SPRITE_OF_SUPPORT(std::move(supports)) {}

const SpriteCatalogue::SpriteOfSupport* SpriteCatalogue::GetSpriteOfSupport(
    Kinds::SUPPORT support) const {
    return FirstWith(SPRITE_OF_SUPPORT, &SpriteOfSupport::eSupport, support);
}

}  // namespace game
