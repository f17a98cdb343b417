#pragma once
// One timed input of a scenario script: what a player's hand or desktop does at a moment.
//
//   at T tap X Y       a press and release at world point X, Y
//   at T down X Y      the finger goes down at X, Y
//   at T move X Y      it moves there (held or not, as a mouse does)
//   at T up            it comes up where it is
//   at T press NAME    a tap at the centre of the button NAME on the topmost screen or popup;
//                      NAME#K is the K-th (from 1) in reading order of several that share
//                      the name, PARENT/NAME one inside an object named PARENT
//   at T key space|escape|f11|enter
//                      a press and release of the key
//   at T wheel DX DY   the mouse wheel (y > 0 scrolls up)
//   at T focus lost|gained
//   at T quit          the run ends before the frame that starts at T
//
// T is seconds of unscaled time since the first scene started, so a script can wait through
// a pause; X, Y are world units.

#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/input/Key.h"
#include "game/screens/ui/ButtonPath.h"

namespace game {

struct ScriptStep {
    enum class Action { Tap, Down, Move, Up, Press, Key, Wheel, Focus, Quit };

    double at = 0.0;
    Action action = Action::Tap;
    engine::Vec2 point{};  // tap, down, move: world units; wheel: the scroll
    ButtonPath button;     // press
    engine::Key key = engine::Key::Space;
    bool focus = false;  // focus: gained (true) or lost
    int line = 0;        // where it stands in its file, from 1

    bool operator==(const ScriptStep&) const = default;
};

using Script = std::vector<ScriptStep>;

}  // namespace game
