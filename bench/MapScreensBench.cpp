// What the level map, the upgrade screen and the check-in calendar cost: building each scene,
// turning a page of the map (its fifteen nodes set up again), a frame of the map laid out only
// and drawn into memory at 1920 x 1080, and showing the calendar (its four days filled).
// Run: build/bench/MapScreensBench

#include <benchmark/benchmark.h>

#include <memory>

#include "engine/core/World.h"
#include "game/content/DesignerData.h"
#include "game/content/GameManagers.h"
#include "game/progress/PlayerProgress.h"
#include "game/screens/PopupStack.h"
#include "game/screens/ScreenKeys.h"
#include "game/screens/ScreenScenes.h"
#include "game/screens/levelselection/LevelMapScreen.h"
#include "game/services/GameServices.h"
#include "tests/support/InstalledData.h"
#include "tests/support/TestWorld.h"

namespace {

using testing_support::InstalledData;
using testing_support::TestWorld;

// The records, registered once so that the difficulty popup finds each level's preview.
std::shared_ptr<game::DesignerData> Data() {
    static const std::shared_ptr<game::DesignerData> data = [] {
        std::shared_ptr<game::DesignerData> records = InstalledData::Records();
        game::DesignerData::Register(records);
        return records;
    }();
    return data;
}

// A world with the managers, the scenes and a player who has won twenty levels and has
// claimed today's check-in (so the map shows alone).
struct Game {
    explicit Game(TestWorld::Options options = {})
        : world(options), services(game::GameManagers::Create(*Data())) {
        game::ScreenScenes::Register(services);
        world.Step();
        game::PlayerData& player = services.progress().Record();
        player.LIST_STAR.assign(20, 2);
        const engine::Date today = options.today;
        player.iCheckInYear = today.year;
        player.iCheckInMonth = today.month;
        player.iCheckInDay = today.day;
    }
    TestWorld world;
    game::GameServices& services;
};

void BM_SceneBuild(benchmark::State& state, const char* scene) {
    Game game;
    for (auto _ : state)
        game.world.engine().LoadSceneNow(scene);
}
BENCHMARK_CAPTURE(BM_SceneBuild, LevelSelection, "LevelSelection")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_SceneBuild, Upgrade, "Upgrade")->Unit(benchmark::kMicrosecond);

// A page turned and laid out (the ray's short absence included in the frames stepped).
void BM_MapPageTurn(benchmark::State& state) {
    Game game;
    game.world.engine().LoadSceneNow("LevelSelection");
    game.world.Step(2);
    auto& map = dynamic_cast<game::LevelMapScreen&>(*game.services.keys().CurrentScreen());
    for (auto _ : state) {
        map.TurnPage(+1);
        game.world.Step(3);
    }
}
BENCHMARK(BM_MapPageTurn)->Unit(benchmark::kMicrosecond);

// One frame of the map with its ray turning: range(0) = 1 draws it into memory.
void BM_MapFrame(benchmark::State& state) {
    TestWorld::Options options;
    options.keepPicture = state.range(0) != 0;
    Game game(options);
    game.world.engine().LoadSceneNow("LevelSelection");
    game.world.Step(2);
    game.world.StepSeconds(1.0);  // past the check-in's moment
    for (auto _ : state)
        game.world.Step();
}
BENCHMARK(BM_MapFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// The calendar shown (its page found and its days filled) and put away again.
void BM_CheckInShowAndHide(benchmark::State& state) {
    Game game;
    game::PopupStack& ui = game.services.popups();
    for (auto _ : state) {
        ui.Show(game::PopupStack::POP_UP::check_in);
        ui.Hide(game::PopupStack::POP_UP::check_in);
    }
}
BENCHMARK(BM_CheckInShowAndHide)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
