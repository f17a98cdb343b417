#pragma once
// The tutorial system as the designer made it: the guided sequences in their order, each
// step's words, what it points at, how long it waits before it shows and whether the player
// may skip it. The first gun won is the last sequence: once it is equipped, the next screen
// is the player's own, and the tutorial goes.

#include <string_view>

namespace engine {
class GameObject;
}

namespace game {
class GameServices;
}

namespace game::content {

// Registers the tutorial system's template under `path` (the player-data manager's
// prefabTUTORIAL_SYSTEM); a system is made with the run's services.
void RegisterTutorialSystem(std::string_view path, GameServices& services);
// Fills `root` with the manager that runs the sequences, and the sequences and their steps.
void BuildTutorialSystem(engine::GameObject& root, GameServices& services);

}  // namespace game::content
