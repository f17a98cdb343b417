#pragma once
// A headless world with the game's persistent managers made from the real designer data,
// bound to a save file in the test's temporary data folder. The defence line's share is the
// test's to set, so that tests can see what a victory's reward reads without a battle.

#include <filesystem>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "game/audio/SoundPlayer.h"
#include "game/catalogue/ArmoryCatalogue.h"
#include "game/catalogue/GameCatalogue.h"
#include "game/catalogue/UpgradeCatalogue.h"
#include "game/content/DesignerData.h"
#include "game/monetization/PlatformKits.h"
#include "game/monetization/standins/StandInChoice.h"
#include "game/progress/PlayerProgress.h"
#include "game/services/GameServices.h"
#include "tests/support/ButtonPress.h"
#include "tests/support/StandInBattle.h"
#include "tests/support/TestWorld.h"

namespace game {

class GameFixture {
public:
    // The designer data of the build, read and checked once per test program.
    static std::shared_ptr<DesignerData> Data();

    // The platform's kits not given in `kits` are the desktop's test services, answering as
    // `services` says.
    explicit GameFixture(testing_support::TestWorld::Options options = {},
                         const StandInChoice& services = {}, PlatformKits kits = {});

    // Runs the first frame: the progress's first run reads or writes the save.
    void Start() { world.Step(); }
    // Presses a button as a script's `press PATH` does (see ButtonPress.h); a failure saying
    // why when there is none in sight.
    [[nodiscard]] testing::AssertionResult Press(std::string_view path);

    // The run's managers, as GameManagers::Create made them.
    [[nodiscard]] GameServices& services() { return services_; }
    [[nodiscard]] PlayerProgress& manager() { return services_.progress(); }
    [[nodiscard]] PlayerData& player() { return manager().Record(); }
    [[nodiscard]] GameCatalogue& gameCatalogue() { return services_.gameCatalogue(); }
    [[nodiscard]] ArmoryCatalogue& weapons() { return services_.armory(); }
    [[nodiscard]] UpgradeCatalogue& upgrades() { return services_.upgrades(); }
    [[nodiscard]] std::filesystem::path savePath() const;
    // Switches an upgrade on or off in the player data.
    void SetUpgrade(Kinds::KIND_OF_UPGRADE upgrade, bool on);
    // The effects the sound player played since the fixture was made or the last
    // ClearSounds, in order.
    [[nodiscard]] std::vector<vocab::SoundPlayer::SOUND> Sounds() const;
    void ClearSounds();
    // The saves written ("SERIALZER: SAVE DONE!!!!") since the log was last cleared.
    [[nodiscard]] std::size_t saves();
    // A battle whose line stands with `share` of its hit points, as a victory's reward reads
    // it, without a battle being played; nothing: no battle at all.
    void StandLine(std::optional<float> share);

    testing_support::TestWorld world;

private:
    GameServices& services_;
    testing_support::StandInBattle standIn_;
};

}  // namespace game
