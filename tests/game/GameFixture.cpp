/*
 * Brings up the world first, then creates the managers in it from designer data shared by the
 * whole test program. Sounds and saves are not tracked here but read back from the engine's play
 * list and the world's log, so clearing either record restarts what its reader sees.
 */
#include "tests/game/GameFixture.h"

#include <gtest/gtest.h>

#include <variant>

#include "engine/audio/Audio.h"
#include "game/content/GameManagers.h"
#include "game/screens/PopupStack.h"

namespace game {

std::shared_ptr<DesignerData> GameFixture::Data() {
    // Loaded on the first call only: a failure is reported to the test that asked first, and later
    // calls get the same empty data silently.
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
    : world(options), services_(GameManagers::Create(*Data(), services, std::move(kits))) {
    engine::Audio::ClearPlays();
}

testing::AssertionResult GameFixture::Press(std::string_view path) {
    return testing_support::ButtonPress::In(world, path, services().popups().TopWindow());
}

std::filesystem::path GameFixture::savePath() const {
    return world.dataFolder() / "PlayerData.xml";
}

void GameFixture::SetUpgrade(Kinds::KIND_OF_UPGRADE upgrade, bool on) {
    UpgradeData* record = upgrades().GetUpgrade(upgrade);
    ASSERT_NE(record, nullptr);
    record->SetOn(on);
}

std::vector<vocab::SoundPlayer::SOUND> GameFixture::Sounds() const {
    std::vector<vocab::SoundPlayer::SOUND> played;
    for (const engine::PlayRecord& play : engine::Audio::Plays()) {
        if (play.music) continue;
        // A clip whose name matches no enum member is left out.
        if (auto sound = EnumFromName<vocab::SoundPlayer::SOUND>(play.clip))
            played.push_back(*sound);
    }
    return played;
}

void GameFixture::ClearSounds() {
    engine::Audio::ClearPlays();
}

void GameFixture::StandLine(std::optional<float> share) {
    // Ending the earlier battle first lets a second call replace it. A share of 0.25 then stands
    // as 100 of 400.
    services_.BattleEnds(standIn_);
    if (!share) return;
    standIn_.shownLine = LineSight{*share * 400.0f, 400.0f, *share};
    services_.BattleBegins(standIn_);
}

std::size_t GameFixture::saves() {
    return world.log().Count("SERIALZER: SAVE DONE!!!!");
}

}  // namespace game
