#pragma once
// --state-log FILE: what the game holds, one JSON object a line, every S seconds of unscaled
// time and once more when the run ends. Tests and bug reports read these names:
//
//   {"t":1,"gameTime":1,"timeScale":1,"scene":"Gameplay","status":"playing","wave":0,
//    "totalWaves":5,"alive":10,"lineHp":900,"lineHpMax":1000,"gems":200,"popups":[],
//    "startTarget":null,"zombies":[{"kind":"zombie_1","hp":30,"x":7.5,"y":-1.2,
//    "state":"walking"}]}
//
// t and gameTime are seconds (unscaled and game time) to the millisecond, positions and hit
// points to the thousandth. Fields of a part that is not running are null: outside a
// battle the battle's (status, wave, totalWaves, alive, startTarget, zombies) and the
// line's. The game is read through its view (GameView), the battle through its own
// read-only view (BattleState).

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include "game/battle/BattleState.h"
#include "game/scenario/GameView.h"

namespace engine {
class Engine;
}

namespace game {

class StateLog {
public:
    static constexpr double kDefaultEvery = 1.0;

    // Starts the file afresh, to write what `game` shows; nothing (with the reason) when it
    // cannot be written.
    [[nodiscard]] static std::unique_ptr<StateLog> Open(const std::filesystem::path& file,
                                                        double every, const GameView& game,
                                                        std::string* error);
    ~StateLog();
    StateLog(const StateLog&) = delete;
    StateLog& operator=(const StateLog&) = delete;

    // After each frame: a line when one is due.
    void AfterFrame(engine::Engine& engine);
    // At the end of the run: the last line (unless that moment is already written).
    void Finish(engine::Engine& engine);

    // The line for the game as it is now, without its line break, in `out` (replaced).
    void Compose(engine::Engine& engine, std::string& out);

private:
    StateLog(std::FILE* file, std::filesystem::path path, double every, const GameView& game);
    void Write(engine::Engine& engine);

    const GameView& game_;
    std::FILE* file_;
    std::filesystem::path path_;
    double every_;
    double nextDue_;
    double lastWritten_ = -1.0;
    std::string line_;
    std::vector<ZombieSight> zombies_;
    std::vector<GameView::Window> windows_;
};

}  // namespace game
