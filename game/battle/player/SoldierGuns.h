#pragma once
// The guns the soldier took into this battle: one hand per equipped gun, made when the battle
// starts and hidden, and the gun chosen now. Choosing a gun shows its hand, hides the others,
// announces the change (the head-up display redraws the gauge from the hand just chosen) and
// hands the gun's figures to the hand.

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/battle/player/GunHand.h"
#include "game/foundation/Kinds.h"

namespace game {

class BattleContext;
class GunData;
class Soldier;

class SoldierGuns {
public:
    // One equipped gun and its hand.
    struct Gun {
        GunData* record;
        engine::Ref<engine::GameObject> hand;

        [[nodiscard]] GunHand* Hand() const;
    };

    explicit SoldierGuns(BattleContext& battle) : battle_(battle) {}

    // A hand for every gun of `guns`, from the gun's template, hidden, in `soldier`'s grip.
    void Arm(const std::vector<GunData*>& guns, Soldier& soldier);
    // A gun that is not among the equipped ones hides every hand and changes nothing else.
    void Choose(Kinds::WEAPON gun);

    [[nodiscard]] GunData* currentRecord() const { return current_; }
    [[nodiscard]] GunHand* currentHand() const { return currentHand_.Get(); }
    [[nodiscard]] const std::vector<Gun>& all() const { return guns_; }

private:
    BattleContext& battle_;
    std::vector<Gun> guns_;
    GunData* current_ = nullptr;
    engine::Ref<GunHand> currentHand_;
};

}  // namespace game
