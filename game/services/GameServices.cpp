#include "game/services/GameServices.h"

namespace game {

void GameServices::Seal() const {
    (void)design();
    (void)progress();
    (void)armory();
    (void)upgrades();
    (void)sprites();
    (void)sound();
    (void)music();
    (void)screens();
    (void)ads();
    (void)store();
    (void)battlePopups();
}

void GameServices::BattleEnds(const BattleState& battle) {
    if (battle_ == &battle) battle_ = nullptr;
}

}  // namespace game
