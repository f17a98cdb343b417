// The music player as the player hears it: calm tracks on the menus, battle tracks in a
// battle, the harder one from the last wave on, and the calls that start and stop it.

#include <gtest/gtest.h>

#include <set>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "tests/game/audio/AudioFixture.h"

namespace game {
namespace {

const std::set<std::string> kMenuTracks = {"menu_dusk", "menu_camp"};

// The battle scene's controller stands in for the battle: it restarts the music when it is
// created, as the battle does.
struct Battle : engine::Component {
    explicit Battle(MusicPlayer& music) : music_(music) {}
    void Awake() override {
        music_.Stop();
        music_.Play();
    }
    MusicPlayer& music_;
};

struct MusicFixture : AudioFixture {
    explicit MusicFixture(testing_support::TestWorld::Options options = {})
        : AudioFixture(options) {
        engine::SceneManager::Register("Menu", [] { engine::CreateGameObject("MainCode_Menu"); });
        engine::SceneManager::Register("LevelSelection",
                                       [] { engine::CreateGameObject("MainCode_LevelSelection"); });
        engine::SceneManager::Register("Gameplay", [this] {
            engine::CreateGameObject("MainCode_Gameplay").AddComponent<Battle>(music());
        });
    }

    // The scene is built at the end of a frame and runs its first frame.
    void Load(const char* scene) {
        engine::SceneManager::LoadScene(scene);
        world.Step(2);
    }
    [[nodiscard]] static Battle& battle() {
        return *engine::GameObject::Find("MainCode_Gameplay")->GetComponent<Battle>();
    }
    [[nodiscard]] std::string Playing() const {
        const auto& clip = music().audioSource->clip();
        return music().audioSource->isPlaying() && clip ? clip->name() : "";
    }
};

TEST(MusicPlayer, TheFirstRunStartsACalmTrackThatLoops) {
    MusicFixture game;
    ASSERT_EQ(game.Tracks().size(), 1u);
    EXPECT_TRUE(kMenuTracks.contains(game.Tracks()[0]));
    EXPECT_TRUE(game.Last().loop);
    EXPECT_FLOAT_EQ(game.Last().volume, 1.0f);
    game.world.StepSeconds(60.0);  // longer than the track: it goes round
    EXPECT_EQ(game.Playing(), game.Tracks()[0]);
    EXPECT_EQ(game.Tracks().size(), 1u);
}

// Play leaves a fitting track alone; Stop then Play starts a new pick; PlayHard always
// restarts. Over seeded runs the calm pick falls on both calm tracks and only on them.
TEST(MusicPlayer, PlayKeepsAFittingTrackAndPicksAtRandomOnlyWhenItStarts) {
    std::set<std::string> picked;
    for (std::uint32_t seed : {1u, 2u, 3u, 4u, 5u, 6u}) {
        MusicFixture game({.seed = seed});
        game.Clear();
        game.music().Play();
        EXPECT_TRUE(game.Tracks().empty());
        for (int i = 0; i < 10; ++i) {
            game.music().Stop();
            EXPECT_EQ(game.Playing(), "");
            game.music().Play();
            game.music().PlayNewTrack();
        }
        std::vector<std::string> tracks = game.Tracks();
        ASSERT_EQ(tracks.size(), 20u);
        picked.insert(tracks.begin(), tracks.end());
    }
    EXPECT_EQ(picked, kMenuTracks);
}

// The battle restarts with the battle track; from the last wave on the harder one plays, also
// after a pause; leaving for the map brings a calm track back, and the next battle starts
// calm again.
TEST(MusicPlayer, BattlesGetTheirOwnTrackAndTheLastWaveTheHarderOne) {
    MusicFixture game;
    game.Load("Gameplay");
    EXPECT_EQ(game.Playing(), "battle_march");
    EXPECT_EQ(game.music().CurrentMood(), MusicPlayer::MOOD::battle);

    game.Clear();
    game.music().RaiseTension(game.battle());  // the last wave is announced
    game.music().Stop();
    game.music().Play();
    game.world.Step();
    EXPECT_EQ(game.Tracks(), std::vector<std::string>{"battle_rush"});
    game.music().Stop();  // the pause popup
    game.world.Step(30);
    game.music().Play();  // back to the battle
    EXPECT_EQ(game.Playing(), "battle_rush");

    // The victory popup sends the player on: its Play comes before the map loads, and the
    // map turns it calm at once.
    game.music().Stop();
    game.music().Play();
    game.Load("LevelSelection");
    EXPECT_TRUE(kMenuTracks.contains(game.Playing())) << game.Playing();
    EXPECT_EQ(game.music().CurrentMood(), MusicPlayer::MOOD::menu);

    game.Load("Gameplay");
    EXPECT_EQ(game.Playing(), "battle_march");
    game.Load("Gameplay");  // a replay starts over
    EXPECT_EQ(game.Playing(), "battle_march");
}

// A stopped player stays stopped across scene changes: only a Play brings music back.
TEST(MusicPlayer, StoppedMusicStaysStoppedUntilAPlay) {
    MusicFixture game;
    game.Load("Gameplay");
    game.music().Stop();
    game.Clear();
    game.Load("Menu");
    game.world.Step(10);
    EXPECT_TRUE(game.Tracks().empty());
    game.music().Play();
    EXPECT_TRUE(kMenuTracks.contains(game.Playing()));
}

// Tracks that cannot be played leave the list; a mood with no track of its own borrows from
// the whole list, and an empty list plays nothing.
TEST(MusicPlayer, MissingTracksLeaveTheListAndAMoodWithoutTracksBorrows) {
    testing_support::TestWorld world;
    engine::GameObject& object = engine::CreateGameObject("Music");
    object.AddComponent<engine::AudioSource>();
    MusicPlayer& music = object.AddComponent<MusicPlayer>(
        std::vector<MusicPlayer::TrackDesign>{{"Music/no_such_track", MusicPlayer::MOOD::menu},
                                              {"Music/battle_march", MusicPlayer::MOOD::battle}},
        [] { return false; });
    world.Step();
    EXPECT_EQ(world.log().Count("Music/no_such_track"), 1u);
    EXPECT_EQ(AudioFixture::Tracks(), std::vector<std::string>{"battle_march"})
        << "the menu borrows the one track left";
    music.PlayNewTrack();
    EXPECT_EQ(AudioFixture::Tracks(), (std::vector<std::string>{"battle_march", "battle_march"}));

    engine::GameObject& silent = engine::CreateGameObject("Silent");
    silent.AddComponent<engine::AudioSource>();
    MusicPlayer& none = silent.AddComponent<MusicPlayer>(
        std::vector<MusicPlayer::TrackDesign>{{"Music/no_such_track", MusicPlayer::MOOD::menu}},
        [] { return false; });
    world.Step();
    none.PlayNewTrack();
    EXPECT_EQ(AudioFixture::Tracks().size(), 2u) << "a list with no track plays nothing";
}

}  // namespace
}  // namespace game
