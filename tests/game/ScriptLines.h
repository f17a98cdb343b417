#pragma once
// Plays script lines ("press buStart", "tap 1 2") into the running game of `services` through
// the scenario runner, as a player's hand would: one every `pace` seconds of unscaled time from
// now, the frames running on `settle` seconds after the last one.

#include <string>
#include <vector>

namespace engine {
class Engine;
}

namespace game {

class GameServices;

void PlayScriptLines(engine::Engine& engine, const GameServices& services,
                     const std::vector<std::string>& lines, double pace, double settle);

}  // namespace game
