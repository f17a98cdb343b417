/*
 * Turns each menu action into one argument-free call through the host bridge.
 */
#include "game/monetization/HostActions.h"

#include "game/monetization/HostBridge.h"

namespace game {

void HostActions::OpenMoreGames() {
    host_.Call("moreGame");
}

void HostActions::OpenPrivacyNotice() {
    host_.Call("yinsi");
}

}  // namespace game
