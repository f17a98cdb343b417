#pragma once
// Plays script lines ("press buStart", "tap 1 2") into a running game through the scenario
// runner, as a player's hand would: one every `pace` seconds of unscaled time from now, the
// frames running on `settle` seconds after the last one.

#include <string>
#include <vector>

namespace engine {
class Engine;
}

namespace game {

void PlayScriptLines(engine::Engine& engine, const std::vector<std::string>& lines, double pace,
                     double settle);

}  // namespace game
