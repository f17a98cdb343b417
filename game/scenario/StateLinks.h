#pragma once
// The seam through which the screen manager shows the scenario runner which popups show: the
// state log writes them down (one JSON line at a time) and a script's `press` finds the topmost
// popup through it. The slot lives on ScenarioLinks::Instance, which the game makes at
// start-up and keeps for the whole run. (The battle is seen through its own read-only view,
// ScenarioLinks::battle().)
//
// The screen manager fills its slot when it starts and empties it when it goes, capturing
// itself through engine::Ref so that a slot left behind never reaches a destroyed object; a slot
// that is empty, or answers false, means it is not running, and the popups are null in the
// state log.
//
// The texts are views: they must point at text that outlives the call (the enumerations'
// names do). The slot is called at the end of a frame, never while the game's own updates run,
// and must not change the game.

#include <functional>
#include <string_view>
#include <vector>

namespace engine {
class GameObject;
}

namespace game {

struct PopupState {
    std::string_view name;       // POP_UP name, or the service window's object name
    engine::GameObject* root{};  // the popup's own object, good for the length of the call
};

struct StateLinks {
    // The screen manager: every popup showing, the loading cover too, in drawing order (the
    // topmost last), and last a window of a platform's service over them all (a test video,
    // the test store's question) while one shows. The runner empties the list before the
    // call.
    std::function<bool(std::vector<PopupState>& out)> popups;
};

}  // namespace game
