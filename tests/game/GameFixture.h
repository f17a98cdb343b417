#pragma once
// A headless world with the game's persistent managers made from the real designer data,
// bound to a save file in the test's temporary data folder. The links to the parts above
// the catalogue (reward popup, sound, defence line, host) are recorded so that tests can see
// what the records asked for.

#include <filesystem>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "game/catalogue/ArmoryCatalogue.h"
#include "game/catalogue/UpgradeCatalogue.h"
#include "game/content/DesignerData.h"
#include "game/monetization/PlatformKits.h"
#include "game/monetization/standins/StandInChoice.h"
#include "game/progress/PlayerProgress.h"
#include "game/services/GameServices.h"
#include "tests/support/ButtonPress.h"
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

    // Runs the first frame: the data manager's first run reads or writes the save.
    void Start() { world.Step(); }
    // Presses a button as a script's `press PATH` does (see ButtonPress.h); a failure saying
    // why when there is none in sight.
    [[nodiscard]] testing::AssertionResult Press(std::string_view path);

    // The run's managers, as GameManagers::Create made them.
    [[nodiscard]] GameServices& gameServices() { return *services_; }
    [[nodiscard]] PlayerProgress& manager() { return *PlayerProgress::Instance; }
    [[nodiscard]] PlayerData& player() { return manager().Record(); }
    [[nodiscard]] ArmoryCatalogue& weapons() { return *ArmoryCatalogue::Instance; }
    [[nodiscard]] UpgradeCatalogue& upgrades() { return *UpgradeCatalogue::Instance; }
    [[nodiscard]] std::filesystem::path savePath() const;
    // Switches an upgrade on or off in the player data.
    void SetUpgrade(Kinds::KIND_OF_UPGRADE upgrade, bool on);

    testing_support::TestWorld world;
    // What the records asked of the parts above them.
    std::vector<const RewardData*> shownRewards;
    int rewardPopups = 0;
    std::vector<vocab::SoundPlayer::SOUND> sounds;
    std::optional<float> defenseShare = 1.0f;
    bool victoryDoubled = false;
    int hostCalls = 0;

private:
    engine::Ref<GameServices> services_;
};

}  // namespace game
