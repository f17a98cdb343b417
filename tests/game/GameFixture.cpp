#include "tests/game/GameFixture.h"

#include <gtest/gtest.h>

#include <variant>

#include "game/content/GameManagers.h"
#include "game/screens/PopupStack.h"

namespace game {

std::shared_ptr<DesignerData> GameFixture::Data() {
    static std::shared_ptr<DesignerData> data = [] {
        auto loaded = DesignerData::Load(std::filesystem::path(LASTLINE_TEST_ASSETS_DIR) / "data");
        if (auto* problem = std::get_if<std::string>(&loaded)) {
            ADD_FAILURE() << *problem;
            return std::make_shared<DesignerData>();
        }
        return std::get<std::shared_ptr<DesignerData>>(loaded);
    }();
    return data;
}

GameFixture::GameFixture(testing_support::TestWorld::Options options, const StandInChoice& services,
                         PlatformKits kits)
    : world(options), services_(&GameManagers::Create(*Data(), services, std::move(kits))) {
    GameLinks& links = manager().LINKS;
    links.showReward = [this](const RewardData* reward) {
        ++rewardPopups;
        shownRewards.push_back(reward);
    };
    links.playSound = [this](vocab::SoundPlayer::SOUND sound) { sounds.push_back(sound); };
    links.defenseShare = [this] { return defenseShare; };
    links.victoryGemDoubled = [this] { return victoryDoubled; };
    links.callHost = [this](std::string_view) { ++hostCalls; };
}

testing::AssertionResult GameFixture::Press(std::string_view path) {
    return testing_support::ButtonPress::In(world, path, gameServices().popups().TopWindow());
}

std::filesystem::path GameFixture::savePath() const {
    return world.dataFolder() / "PlayerData.xml";
}

void GameFixture::SetUpgrade(Kinds::KIND_OF_UPGRADE upgrade, bool on) {
    UpgradeData* record = upgrades().GetUpgrade(upgrade);
    ASSERT_NE(record, nullptr);
    record->SetOn(on);
}

}  // namespace game
