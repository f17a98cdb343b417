#pragma once
// Wires the game into the engine at start-up: registers its scenes, prefabs and resource
// loaders, and names the scene the game starts in.

#include <string>

namespace game {

void RegisterGame();
// The scene a normal start opens (empty while the game has none).
[[nodiscard]] std::string BootScene();

}  // namespace game
