#pragma once
// The seam through which the parts of a running game show the scenario runner what they
// hold: the state log writes it down (one JSON line at a time) and a script's `press` finds
// the topmost popup through it. The slots live on ScenarioLinks::Instance, which the
// game makes at start-up and keeps for the whole run.
//
// A part fills its slot when it starts and empties it when it goes, capturing itself through
// engine::Ref so that a slot left behind never reaches a destroyed object; a slot that is
// empty, or answers false, means the part is not running, and its fields are null in the
// state log. For example, in the battle controller:
//
//     void BattleController::Start() {
//         if (ScenarioLinks* scenario = ScenarioLinks::Instance.Get()) {
//             scenario->LINKS.battle = [self = engine::Ref<BattleController>(this)](
//                                          BattleState& out) {
//                 if (!self) return false;
//                 self->ShowState(out);  // fills status, waves, zombies...
//                 return true;
//             };
//         }
//     }
//     void BattleController::OnDestroy() {  // and empties it again
//         if (ScenarioLinks* scenario = ScenarioLinks::Instance.Get())
//             scenario->LINKS.battle = nullptr;
//     }
//
// The texts are views: they must point at text that outlives the call (the enumerations'
// names do). The slots are called at the end of a frame, never while the game's own
// updates run, and must not change the game.

#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace engine {
class GameObject;
}

namespace game {

struct ZombieState {
    std::string_view kind;  // the zombie's ZOMBIE name
    float hp = 0.0f;        // body hit points left
    float x = 0.0f;         // world position
    float y = 0.0f;
    std::string_view state;  // what it is doing, by the name of its state
};

struct BattleState {
    std::string_view status;  // GAME_STATUS name
    int wave = 0;             // iCurrentWave
    int totalWaves = 0;
    int alive = 0;                            // the spawner's count of zombies left in the wave
    std::optional<engine::Vec2> startTarget;  // until it is hit
    // Every zombie on the battlefield. The runner empties the list before each call and keeps
    // its room, so a warm battle fills it without allocating.
    std::vector<ZombieState> zombies;
};

struct LineState {
    float hp = 0.0f;     // the defence line's hit points left
    float hpMax = 0.0f;  // at the start of the battle
};

struct PopupState {
    std::string_view name;       // POP_UP name, or the service window's object name
    engine::GameObject* root{};  // the popup's own object, good for the length of the call
};

struct StateLinks {
    // The battle controller, while a battle runs.
    std::function<bool(BattleState& out)> battle;
    // The defence line, while it stands in a battle.
    std::function<bool(LineState& out)> line;
    // The screen manager: every popup showing, the loading cover too, in drawing order (the
    // topmost last), and last a window of a platform's service over them all (a test video,
    // the test store's question) while one shows. The runner empties the list before the
    // call.
    std::function<bool(std::vector<PopupState>& out)> popups;
};

}  // namespace game
