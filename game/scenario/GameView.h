#pragma once
// What the scenario runner reads of the running game, and nothing it could change: the
// windows showing over the screen, the player's gems and the battle now running. The state
// log writes them down (one JSON line at a time) and a script's `press` looks for its button
// on the topmost window. The game's own view is ServicesView, over the run's services.
//
// It is read at the end of a frame or before one, never while the game's own updates run.

#include <string>
#include <vector>

#include "game/screens/ui/ButtonFinder.h"

namespace game {

class BattleState;

class GameView {
public:
    // A window by its name: a popup's POP_UP name, or a service's window's object name. The
    // name points at text that outlives the call (the enumerations' names do).
    using Window = ButtonFinder::Window;

    virtual ~GameView() = default;

    // Every window showing, the loading cover too, in drawing order (the topmost last), and
    // last a window of a platform's service over them all (a test video, the test store's
    // question) while one shows; added to `out`.
    virtual void ListWindows(std::vector<Window>& out) const = 0;
    // The gems the player holds.
    [[nodiscard]] virtual int gems() const = 0;
    // The battle now running, or nullptr.
    [[nodiscard]] virtual const BattleState* battle() const = 0;
    // The name of the scene loaded now (during a change, the one being left), any scene the
    // engine has, the game's or not.
    [[nodiscard]] virtual const std::string& loadedScene() const = 0;
};

}  // namespace game
