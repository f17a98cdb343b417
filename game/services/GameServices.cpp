/*
 * Guards the set of managers: it can be filled in through parts() until Seal has found each one
 * present, and is refused after that.
 */
#include "game/services/GameServices.h"

#include <stdexcept>

namespace game {

GameServices::Parts& GameServices::parts() {
    if (sealed_) {
        throw std::logic_error(
            "GameServices::parts: the run's managers are sealed; none is replaced once made");
    }
    return parts_;
}

// Each getter throws on a null pointer, so the first gap leaves sealed_ false. A manager added to
// Parts needs its line here, or its absence goes unnoticed until it is asked for.
void GameServices::Seal() {
    (void)design();
    (void)texts();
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
    sealed_ = true;
}

void GameServices::BattleEnds(const BattleState& battle) {
    // If battle B begins before A ends, battle_ already points at B and A's end leaves it alone.
    if (battle_ == &battle) battle_ = nullptr;
}

}  // namespace game
