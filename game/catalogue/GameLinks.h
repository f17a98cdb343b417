#pragma once
// The few calls that parts of the game make into parts that sit above them or beside them:
// the host application hears the tutorial's steps, the tutorial guards the screens' buttons.
// Each of those parts fills its link when it starts (capturing itself through engine::Ref, so
// that a link never reaches a destroyed object) and empties it when it goes. An empty link
// means the part is not running (a tool, a test, a scene without a battle); the call is then
// skipped and the record goes on with its own work.

#include <functional>
#include <string_view>

#include "game/foundation/ClassEnums.h"

namespace game {

struct GameLinks {
    // Runs a named operation of the host application that embeds the game.
    std::function<void(std::string_view operation)> callHost;
    // The tutorial's say over the screens' buttons, while a tutorial runs: whether a press may
    // act (no step is shown, or the press is on the step's target), and whether one of its
    // sequences has been completed.
    std::function<bool()> tutorialAllowsPress;
    std::function<bool(vocab::TutorialManager::TUTORIAL tutorial)> tutorialCompleted;
};

}  // namespace game
