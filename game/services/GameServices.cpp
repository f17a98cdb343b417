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
    (void)popups();
    (void)scenes();
    (void)keys();
    (void)links();
    (void)rewards();
    (void)notices();
    (void)calendar();
    (void)ads();
    (void)store();
}

}  // namespace game
