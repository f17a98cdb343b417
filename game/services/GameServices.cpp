#include "game/services/GameServices.h"

namespace game {

void GameServices::Seal() const {
    (void)design();
    (void)gameCatalogue();
    (void)armory();
    (void)upgrades();
    (void)sprites();
    (void)progress();
    (void)tutorialStarter();
    (void)tutorialGate();
    (void)reset();
    (void)sound();
    (void)music();
    (void)motion();
    (void)popups();
    (void)scenes();
    (void)keys();
    (void)links();
    (void)rewards();
    (void)notices();
    (void)calendar();
    (void)ads();
    (void)store();
    (void)host();
    (void)battlePopups();
}

void GameServices::BattleEnds(const BattleState& battle) {
    if (battle_ == &battle) battle_ = nullptr;
}

}  // namespace game
