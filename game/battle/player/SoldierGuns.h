#pragma once
// The guns the soldier took into this battle: one hand per equipped gun, made when the battle
// starts and hidden, and the gun chosen now. Choosing a gun shows its hand, hides the others,
// announces the change (the head-up display redraws the gauge from the hand just chosen) and
// hands the gun's figures to the hand.

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/battle/player/GunHand.h"
#include "game/foundation/Kinds.h"

namespace game {

class GunData;

struct SoldierGuns {
    // One equipped gun and its hand.
    struct Gun {
        explicit Gun(GunData& gun) : GUN_DATA(&gun) {}

        // Makes the hand from the gun's template, hidden, in the soldier's grip.
        void Init();
        [[nodiscard]] GunHand* Hand() const;

        GunData* GUN_DATA;
        engine::Ref<engine::GameObject> objHandWeapon;
    };

    void Init(const std::vector<GunData*>& _list);
    // A gun that is not among the equipped ones hides every hand and changes nothing else.
    void ChooseWeapon(Kinds::WEAPON _weapon);

    GunData* CURRENT_GUN_DATA = nullptr;
    engine::Ref<GunHand> CURRENT_WEAPON;
    std::vector<Gun> LIST_WEAPON;
};

}  // namespace game
