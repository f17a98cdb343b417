/*
 * Holds tables that pair each kind of hat, weapon, shield or support with a sprite name, and makes
 * them reachable through one shared Instance. The gear tables sit together in ItemsForZombie,
 * which does its own lookups, while the support table is searched by the manager itself.
 */
#pragma once
// The pictures of zombie gear and of the supports in the soldier's throwing hand.

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/foundation/TheEnumManager.h"

namespace game {

class TheSpriteManager : public engine::Component {
public:
    // The gear kinds are separate enums, so each has its own entry type and list, and a hat cannot
    // be looked up among the shields by mistake.
    struct ItemsForZombie {
        struct HatItemForZombie {
            TheEnumManager::HAT_OF_ZOMBIE eHat = TheEnumManager::HAT_OF_ZOMBIE::NO_HAT;
            std::string sprSprite;
        };
        struct WeaponItemForZombie {
            TheEnumManager::WEAPON_OF_ZOMBIE eWeapon = TheEnumManager::WEAPON_OF_ZOMBIE::NO_WEAPON;
            std::string sprSprite;
        };
        struct ShieldItemForZombie {
            TheEnumManager::SHIELD_OF_ZOMBIE eShield = TheEnumManager::SHIELD_OF_ZOMBIE::NO_SHIELD;
            std::string sprSprite;
        };

        // The first entry of that kind, or nullptr.
        [[nodiscard]] const HatItemForZombie* GetHat(TheEnumManager::HAT_OF_ZOMBIE hat) const;
        [[nodiscard]] const WeaponItemForZombie* GetWeapon(
            TheEnumManager::WEAPON_OF_ZOMBIE weapon) const;
        [[nodiscard]] const ShieldItemForZombie* GetShield(
            TheEnumManager::SHIELD_OF_ZOMBIE shield) const;

        // Order matters only for duplicates: if a kind is listed twice, the later entry is never
        // returned by the lookup.
        std::vector<HatItemForZombie> LIST_HAT_FOR_ZOMBIE;
        std::vector<WeaponItemForZombie> LIST_WEAPON_FOR_ZOMBIE;
        std::vector<ShieldItemForZombie> LIST_SHIELD_FOR_ZOMBIE;
    };

    struct SpriteOfSupport {
        TheEnumManager::SUPPORT eSupport = TheEnumManager::SUPPORT::grenade;
        std::string spriSprite;
    };

    // Takes both tables by value and moves them in, so a caller that passes temporaries avoids
    // copying the strings.
    TheSpriteManager(ItemsForZombie items, std::vector<SpriteOfSupport> supports);

    void Awake() override;

    // The first entry of that kind, or nullptr.
    [[nodiscard]] const SpriteOfSupport* GetSpriteOfSupport(TheEnumManager::SUPPORT _support) const;

    // Empty until a manager has run Awake, so users must check it first.
    static engine::Ref<TheSpriteManager> Instance;

    ItemsForZombie ITEM_FOR_ZOMBIE;
    std::vector<SpriteOfSupport> SPRITE_OF_SUPPORT;
};

}  // namespace game
