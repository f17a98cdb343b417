#pragma once
// Wires the game into the engine at start-up: reads and checks the designer data, registers
// the scenes, prefabs and resource loaders, creates the managers that live for the whole run,
// and names the scene the game starts in.

#include <optional>
#include <string>

#include "game/content/BattleChoice.h"
#include "game/monetization/standins/StandInChoice.h"
#include "game/texts/Language.h"

namespace game {

class GameServices;

// Reads and checks every designer data file under the asset folder and serves the records
// through the engine's resources. Returns the first mistake as one line (the game must not
// start then), or nothing.
[[nodiscard]] std::optional<std::string> LoadGameData();
// Registers the game and creates the persistent managers (see GameManagers), with the battle
// chosen on the command line if any, the test services answering and the texts speaking as
// chosen there; call it
// after LoadGameData and before the first scene is built. The managers' services, or nullptr
// when the designer data is not loaded.
GameServices* RegisterGame(const BattleChoice& battle = {}, const StandInChoice& services = {},
                           const LanguageChoice& language = {});
// The mistake in a chosen battle (a level the game does not have), as one line, or nothing;
// call it after LoadGameData.
[[nodiscard]] std::optional<std::string> CheckBattleChoice(const BattleChoice& battle);
// The game's name in `language` ("最后防线", "Last Line"), for the window; call it after
// LoadGameData.
[[nodiscard]] std::string GameTitle(Language language);
// The scene a normal start opens: the menu.
[[nodiscard]] std::string BootScene();

}  // namespace game
