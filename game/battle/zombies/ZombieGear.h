#pragma once
// The hat, carried weapon and shield a zombie wears, and the sprites that show them. Made once
// per zombie object and set afresh at every release; a kind whose template has no renderer for
// a slot never wears anything there (and gets no hit points from it).

#include <array>
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "game/foundation/Kinds.h"

namespace game {

class Zombie;

class ZombieGear {
public:
    using HAT_OF_ZOMBIE = Kinds::HAT_OF_ZOMBIE;
    using WEAPON_OF_ZOMBIE = Kinds::WEAPON_OF_ZOMBIE;
    using SHIELD_OF_ZOMBIE = Kinds::SHIELD_OF_ZOMBIE;

    ZombieGear() = default;
    // Keeps the owner and takes its three gear renderers.
    explicit ZombieGear(Zombie* _zombie);

    void SetItem(HAT_OF_ZOMBIE _hat);
    void SetItem(WEAPON_OF_ZOMBIE _weapon);
    void SetItem(SHIELD_OF_ZOMBIE _shield);
    // A used-up hat or shield falls away as an effect; an empty slot stays empty.
    void RemoveHat();
    void RemoveShield();

    Zombie* ZOMBIE = nullptr;
    HAT_OF_ZOMBIE eHat = HAT_OF_ZOMBIE::NO_HAT;
    WEAPON_OF_ZOMBIE eWeapon = WEAPON_OF_ZOMBIE::NO_WEAPON;
    SHIELD_OF_ZOMBIE eShield = SHIELD_OF_ZOMBIE::NO_SHIELD;
    engine::Ref<engine::SpriteRenderer> sprItem_Hat;
    engine::Ref<engine::SpriteRenderer> sprItem_Shield;
    engine::Ref<engine::SpriteRenderer> sprItem_Weapon;
    engine::Ref<engine::GameObject> _effect;

private:
    using SpriteRef = std::shared_ptr<const engine::Sprite>;

    // The renderer shows the picture of the piece (looked up once per piece and kept, so a
    // release allocates nothing), or is hidden for the empty value.
    template <class Gear, std::size_t N>
    void Wear(engine::SpriteRenderer* renderer, Gear gear, std::array<SpriteRef, N>& pictures);
    void Drop(engine::SpriteRenderer& renderer);

    std::array<SpriteRef, 7> hatPictures_;
    std::array<SpriteRef, 5> weaponPictures_;
    std::array<SpriteRef, 3> shieldPictures_;
};

}  // namespace game
