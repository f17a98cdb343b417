/*
 * Looks up the pictures of zombie gear and supports by kind, in lists handed over once at
 * construction. The lookups return pointers into those lists, so a result must not be kept across
 * a change to the list it came from.
 */
#include "game/catalogue/TheSpriteManager.h"

#include "game/catalogue/FirstWith.h"

namespace game {

engine::Ref<TheSpriteManager> TheSpriteManager::Instance;

using Items = TheSpriteManager::ItemsForZombie;

const Items::HatItemForZombie* Items::GetHat(TheEnumManager::HAT_OF_ZOMBIE hat) const {
    return FirstWith(LIST_HAT_FOR_ZOMBIE, &HatItemForZombie::eHat, hat);
}

const Items::WeaponItemForZombie* Items::GetWeapon(TheEnumManager::WEAPON_OF_ZOMBIE weapon) const {
    return FirstWith(LIST_WEAPON_FOR_ZOMBIE, &WeaponItemForZombie::eWeapon, weapon);
}

const Items::ShieldItemForZombie* Items::GetShield(TheEnumManager::SHIELD_OF_ZOMBIE shield) const {
    return FirstWith(LIST_SHIELD_FOR_ZOMBIE, &ShieldItemForZombie::eShield, shield);
}

TheSpriteManager::TheSpriteManager(ItemsForZombie items, std::vector<SpriteOfSupport> supports)
    : ITEM_FOR_ZOMBIE(std::move(items)), SPRITE_OF_SUPPORT(std::move(supports)) {}

void TheSpriteManager::Awake() {
    // A later manager leaves the first in place and, unlike the weapon catalogue, does not destroy
    // its own object.
    if (!Instance) Instance = this;
}

const TheSpriteManager::SpriteOfSupport* TheSpriteManager::GetSpriteOfSupport(
    TheEnumManager::SUPPORT _support) const {
    return FirstWith(SPRITE_OF_SUPPORT, &SpriteOfSupport::eSupport, _support);
}

}  // namespace game
