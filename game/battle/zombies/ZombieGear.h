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

// The renderers of a zombie's three pieces of gear (or of the body it leaves), set by its
// template; any may be absent.
struct GearMounts {
    engine::Ref<engine::SpriteRenderer> hat;
    engine::Ref<engine::SpriteRenderer> shield;
    engine::Ref<engine::SpriteRenderer> weapon;
};

class ZombieGear {
public:
    using HAT_OF_ZOMBIE = Kinds::HAT_OF_ZOMBIE;
    using WEAPON_OF_ZOMBIE = Kinds::WEAPON_OF_ZOMBIE;
    using SHIELD_OF_ZOMBIE = Kinds::SHIELD_OF_ZOMBIE;

    ZombieGear() = default;
    // Keeps the owner and takes its three gear renderers.
    explicit ZombieGear(Zombie& zombie);

    void Wear(HAT_OF_ZOMBIE hat);
    void Wear(WEAPON_OF_ZOMBIE weapon);
    void Wear(SHIELD_OF_ZOMBIE shield);
    // A used-up hat or shield falls away as an effect; an empty slot stays empty.
    void DropHat();
    void DropShield();

    [[nodiscard]] HAT_OF_ZOMBIE hat() const { return hat_; }
    [[nodiscard]] WEAPON_OF_ZOMBIE weapon() const { return weapon_; }
    [[nodiscard]] SHIELD_OF_ZOMBIE shield() const { return shield_; }
    [[nodiscard]] const GearMounts& mounts() const { return mounts_; }

private:
    using SpriteRef = std::shared_ptr<const engine::Sprite>;

    // The renderer shows the picture of the piece (looked up once per piece and kept, so a
    // release allocates nothing), or is hidden for the empty value.
    template <class Gear, std::size_t N>
    void Show(engine::SpriteRenderer& renderer, Gear gear, std::array<SpriteRef, N>& pictures);
    void Drop(engine::SpriteRenderer& renderer);

private:
    Zombie* zombie_ = nullptr;
    GearMounts mounts_;
    HAT_OF_ZOMBIE hat_ = HAT_OF_ZOMBIE::NO_HAT;
    WEAPON_OF_ZOMBIE weapon_ = WEAPON_OF_ZOMBIE::NO_WEAPON;
    SHIELD_OF_ZOMBIE shield_ = SHIELD_OF_ZOMBIE::NO_SHIELD;
    std::array<SpriteRef, 7> hatPictures_;
    std::array<SpriteRef, 5> weaponPictures_;
    std::array<SpriteRef, 3> shieldPictures_;
};

}  // namespace game
