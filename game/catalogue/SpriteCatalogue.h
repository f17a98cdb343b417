#pragma once
// The pictures of zombie gear and of the supports in the soldier's throwing hand.

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "game/foundation/Kinds.h"

namespace game {

class SpriteCatalogue : public engine::Component {
public:
    struct ItemsForZombie {
        struct HatItemForZombie {
            Kinds::HAT_OF_ZOMBIE eHat = Kinds::HAT_OF_ZOMBIE::NO_HAT;
            std::string sprSprite;
        };
        struct WeaponItemForZombie {
            Kinds::WEAPON_OF_ZOMBIE eWeapon = Kinds::WEAPON_OF_ZOMBIE::NO_WEAPON;
            std::string sprSprite;
        };
        struct ShieldItemForZombie {
            Kinds::SHIELD_OF_ZOMBIE eShield = Kinds::SHIELD_OF_ZOMBIE::NO_SHIELD;
            std::string sprSprite;
        };

        // The first entry of that kind, or nullptr.
        [[nodiscard]] const HatItemForZombie* GetHat(Kinds::HAT_OF_ZOMBIE hat) const;
        [[nodiscard]] const WeaponItemForZombie* GetWeapon(Kinds::WEAPON_OF_ZOMBIE weapon) const;
        [[nodiscard]] const ShieldItemForZombie* GetShield(Kinds::SHIELD_OF_ZOMBIE shield) const;

        std::vector<HatItemForZombie> LIST_HAT_FOR_ZOMBIE;
        std::vector<WeaponItemForZombie> LIST_WEAPON_FOR_ZOMBIE;
        std::vector<ShieldItemForZombie> LIST_SHIELD_FOR_ZOMBIE;
    };

    struct SpriteOfSupport {
        Kinds::SUPPORT eSupport = Kinds::SUPPORT::grenade;
        std::string sprSprite;
    };

    SpriteCatalogue(ItemsForZombie items, std::vector<SpriteOfSupport> supports);

    // The first entry of that kind, or nullptr.
    [[nodiscard]] const SpriteOfSupport* GetSpriteOfSupport(Kinds::SUPPORT support) const;

public:
    ItemsForZombie ITEM_FOR_ZOMBIE;
    std::vector<SpriteOfSupport> SPRITE_OF_SUPPORT;
};

}  // namespace game
