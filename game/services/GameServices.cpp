#include "game/services/GameServices.h"

#include "engine/core/GameObject.h"

namespace game {

GameServices& GameServices::Of(const engine::Component& manager) {
    GameServices* services = manager.gameObject().GetComponent<GameServices>();
    if (!services) throw MissingService("services on " + manager.gameObject().name());
    return *services;
}

void GameServices::Seal() const {
    (void)design();
    (void)gameCatalogue();
    (void)armory();
    (void)upgrades();
    (void)sprites();
    (void)progress();
    (void)tutorialStarter();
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
    (void)battlePopups();
}

void GameServices::BattleEnds(const BattleState& battle) {
    if (battle_ == &battle) battle_ = nullptr;
}

}  // namespace game
