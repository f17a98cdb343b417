// The sound player as the player hears it: the clip of every call and picker, the delayed
// effect that runs through a pause, the switch kept across runs, the silence of an
// advertisement, and the clips that are missing or broken.

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <set>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/platform/App.h"
#include "engine/platform/Settings.h"
#include "engine/time/Time.h"
#include "game/screens/UiPanel.h"
#include "tests/game/audio/AudioFixture.h"

namespace game {
namespace {

using SOUND = SoundPlayer::SOUND;
using WEAPON = Kinds::WEAPON;
namespace fs = std::filesystem;

// A panel of the screens with nothing on it, to call the screens' sound helper.
class BarePanel final : public UiPanel {
public:
    using UiPanel::Sound;
    using UiPanel::UiPanel;
    void Pressed(engine::Button& /*button*/) override {}
};

TEST(SoundPlayer, EveryMemberPlaysItsOwnClipAtFullVolumeAndEveryCallIsHeard) {
    AudioFixture game;
    for (int i = 0; i < EnumCount<SOUND>(); ++i) {
        auto sound = static_cast<SOUND>(i);
        game.Clear();
        game.sound().PlaySound(sound);
        game.sound().PlaySound(sound);  // the same effect twice in a frame: both sound
        EXPECT_EQ(game.Effects(), std::vector<std::string>(2, std::string(EnumName(sound))));
        EXPECT_FLOAT_EQ(game.Last().volume, 1.0f);
    }
    // The screens' helper plays through it: it is the one way a sound is played.
    game.Clear();
    engine::CreateGameObject("panel")
        .AddComponent<BarePanel>(*game.services)
        .Sound(SOUND::ui_purchase);
    EXPECT_EQ(game.Effects(), std::vector<std::string>{"ui_purchase"});
}

TEST(SoundPlayer, EachGunKindFiresItsOwnShotAndANonGunIsSilent) {
    const std::map<WEAPON, std::string> shots = {
        {WEAPON::colt_python, "sfx_gun_glock"},
        {WEAPON::shotgun, "sfx_gun_shotgun"},
        {WEAPON::shotgun2barrel, "sfx_gun_shotgun"},
        {WEAPON::fn_p90, "sfx_gun_ar15"},
        {WEAPON::ak47, "sfx_gun_ak"},
        {WEAPON::m16, "sfx_gun_m16"},
        {WEAPON::m134, "sfx_gun_gunmachine"},
        {WEAPON::firegun, "sfx_gun_firegun"},
        {WEAPON::bazoka, "sfx_gun_bazoka"},
        {WEAPON::stun_gun, "sfx_gun_electric"},
    };
    ASSERT_EQ(shots.size(), static_cast<std::size_t>(EnumCount<WEAPON>()));
    AudioFixture game;
    for (const auto& [weapon, clip] : shots) {
        game.Clear();
        game.sound().PlayGunSound(weapon);
        EXPECT_EQ(game.Effects(), std::vector<std::string>{clip}) << EnumName(weapon);
    }
    game.Clear();
    game.sound().PlayGunSound(static_cast<WEAPON>(EnumCount<WEAPON>()));
    game.sound().PlayGunSound(static_cast<WEAPON>(-1));
    EXPECT_TRUE(game.Effects().empty());
}

// Over many seeded draws each picker plays every clip of its own set and nothing else.
TEST(SoundPlayer, TheZombiePickersCoverTheirSetsAndNoOther) {
    struct Case {
        const char* name;
        void (SoundPlayer::*pick)();
        std::set<std::string> clips;
    };
    const Case cases[] = {
        {"a zombie's death",
         &SoundPlayer::PlayZombieDeath,
         {"sfx_zombie_die1", "sfx_zombie_die2", "sfx_zombie_die3"}},
        {"a zombie's groan",
         &SoundPlayer::PlayZombieGroan,
         {"sfx_zombie_gruzz_1", "sfx_zombie_gruzz_2", "sfx_zombie_gruzz_3", "sfx_zombie_gruzz_4",
          "sfx_zombie_gruzz_5"}},
        {"a zombie's strike",
         &SoundPlayer::PlayZombieStrike,
         {"sfx_zom_attack_1", "sfx_zom_attack_2", "sfx_zom_attack_3", "sfx_zom_attack_4",
          "sfx_zom_attack_5"}},
    };
    for (std::uint32_t seed : {1u, 2u, 3u, 99u}) {
        AudioFixture game({.seed = seed});
        for (const Case& c : cases) {
            game.Clear();
            std::set<std::string> heard;
            for (int i = 0; i < 200; ++i) {
                (game.sound().*c.pick)();
                heard.insert(game.Effects().back());
            }
            EXPECT_EQ(heard, c.clips) << c.name << " seed " << seed;
        }
    }
}

// The switch applies to the very next sound and to what still sounds, is in the settings
// file the moment it is flipped, and the next launch starts from it.
TEST(SoundPlayer, TheSwitchAppliesAtOnceAndHoldsAcrossARestart) {
    AudioFixture game({.settingsOnDisk = true});
    EXPECT_FALSE(game.sound().Mute());
    EXPECT_FALSE(game.music().Mute());
    EXPECT_EQ(engine::Settings::GetString("Sound"), "on");  // a first run stores "on"
    EXPECT_EQ(engine::Settings::GetString("Music"), "on");

    game.sound().SetMute(true);
    game.Clear();
    game.sound().PlaySound(SOUND::ui_click_next);
    EXPECT_FLOAT_EQ(game.Last().volume, 0.0f);  // still issued, not heard
    game.music().SetMute(true);
    std::ifstream file(game.world.dataFolder() / "settings");
    std::string stored((std::istreambuf_iterator<char>(file)), {});
    EXPECT_NE(stored.find("Sound off"), std::string::npos) << stored;
    EXPECT_NE(stored.find("Music off"), std::string::npos) << stored;

    // The next launch: the store read again from its file, the players made anew.
    engine::Settings::Open(game.world.dataFolder() / "settings");
    const engine::Ref<SoundPlayer> before(&game.sound());
    engine::Destroy(&game.services->gameObject());
    game.world.Step();
    ASSERT_FALSE(before);
    game.services = &GameManagers::Create(*GameFixture::Data());
    game.Clear();
    game.world.Step();
    EXPECT_TRUE(game.sound().Mute());
    EXPECT_TRUE(game.music().Mute());
    ASSERT_FALSE(game.Tracks().empty());
    EXPECT_FLOAT_EQ(game.Last().volume, 0.0f);  // the music starts, muted
    game.sound().SetMute(false);
    game.sound().PlaySound(SOUND::ui_click_next);
    EXPECT_FLOAT_EQ(game.Last().volume, 1.0f);
}

// An advertisement silences both players by volume and gives full volume back, whatever the
// volume was; it never touches the switch.
TEST(SoundPlayer, AnAdvertisementSilencesBothPlayersAndGivesFullVolumeBack) {
    AudioFixture game;
    game.music().SetMute(true);
    game.sound().audioSource->SetVolume(0.5f);
    EventHub::PostAdsOpening();
    EXPECT_FLOAT_EQ(game.sound().audioSource->volume(), 0.0f);
    EXPECT_FLOAT_EQ(game.music().audioSource->volume(), 0.0f);
    game.Clear();
    game.sound().PlaySound(SOUND::ui_purchase);
    EXPECT_FLOAT_EQ(game.Last().volume, 0.0f);

    EventHub::PostAdsClosed();
    EXPECT_FLOAT_EQ(game.sound().audioSource->volume(), 1.0f);
    EXPECT_FLOAT_EQ(game.music().audioSource->volume(), 1.0f);
    EXPECT_FALSE(game.sound().Mute());
    EXPECT_TRUE(game.music().Mute());
    game.sound().PlaySound(SOUND::ui_purchase);
    EXPECT_FLOAT_EQ(game.Last().volume, 1.0f);
}

// A clip with no file, and one whose file is not a sound, are skipped with one line each
// naming them, however often they are asked for; the clips around them still play.
TEST(SoundPlayer, AMissingOrBrokenClipIsSkippedWithOneLineNamingIt) {
    testing_support::TestWorld world;
    const fs::path assets = world.dataFolder() / "assets";
    fs::create_directories(assets / "sounds");
    fs::copy_file(fs::path(LASTLINE_TEST_ASSETS_DIR) / "sounds" / "ui_click_next.wav",
                  assets / "sounds" / "ui_click_next.wav");
    std::ofstream(assets / "sounds" / "ui_click_back.wav") << "RIFF....WAVEnot a sound at all";
    engine::App::SetAssetFolder(assets);

    engine::GameObject& object = engine::CreateGameObject("Sound");
    object.AddComponent<engine::AudioSource>();
    SoundPlayer& sound = object.AddComponent<SoundPlayer>(
        std::vector<SoundPlayer::SoundDesign>{{SOUND::ui_click_next, "Sounds/ui_click_next"},
                                              {SOUND::ui_click_back, "Sounds/ui_click_back"},
                                              {SOUND::ui_purchase, "Sounds/ui_purchase"}});
    for (int i = 0; i < 3; ++i) {
        sound.PlaySound(SOUND::ui_click_back);
        sound.PlaySound(SOUND::ui_purchase);
        sound.PlaySound(SOUND::ui_victory);  // beyond the list
        sound.PlaySound(SOUND::ui_click_next);
        world.Step();
    }
    engine::App::SetAssetFolder(LASTLINE_TEST_ASSETS_DIR);

    EXPECT_EQ(AudioFixture::Effects(), std::vector<std::string>(3, "ui_click_next"));
    EXPECT_EQ(world.log().Count("ui_click_back"), 1u);
    EXPECT_EQ(world.log().Count("ui_purchase"), 1u);
    EXPECT_EQ(world.log().Count("ui_victory"), 0u);
    EXPECT_EQ(world.log().Count("ui_click_next"), 0u);
}

}  // namespace
}  // namespace game
