// Sound through audio sources on the silent device of a headless run, which records every
// play so that a test can tell what the player would have heard.

#include <gtest/gtest.h>

#include <fstream>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/World.h"
#include "engine/resources/Resources.h"
#include "engine/time/Time.h"
#include "tests/support/TestWorld.h"

namespace {

using engine::AudioClip;
using engine::Resources;
using testing_support::TestWorld;

// The world comes first because the speaker object is created in it while the members are built.
struct AudioTest : ::testing::Test {
    TestWorld world;
    engine::AudioSource& source =
        engine::CreateGameObject("Speaker").AddComponent<engine::AudioSource>();

    // The failed path is printed here, but the null clip is still returned. A test that reads the
    // clip's own fields asserts on it first.
    static std::shared_ptr<AudioClip> Clip(const char* path) {
        auto clip = Resources::Load<AudioClip>(path);
        EXPECT_NE(clip, nullptr) << path;
        return clip;
    }
    static std::vector<std::string> Heard() {
        std::vector<std::string> names;
        for (const engine::PlayRecord& p : engine::Audio::Plays())
            names.emplace_back(p.clip);
        return names;
    }
};

// Paths carry no extension. Clips under Sounds are loaded whole and those under Music are
// streamed. A path with ".." in it finds nothing, and a second load while the first clip is still
// held gives the same object.
TEST_F(AudioTest, ClipsAreFoundByResourcePath) {
    auto click = Clip("Sounds/ui_click_next");
    ASSERT_NE(click, nullptr);
    EXPECT_EQ(click->name(), "ui_click_next");
    EXPECT_EQ(click->file().extension(), ".wav");
    EXPECT_FALSE(click->streamed());
    EXPECT_NEAR(click->length(), 0.14, 0.002);
    auto music = Clip("Music/battle_rush");
    ASSERT_NE(music, nullptr);
    EXPECT_TRUE(music->streamed());
    EXPECT_NEAR(music->length(), 41.143, 0.01);
    EXPECT_EQ(Resources::Load<AudioClip>("Sounds/no_such_sound"), nullptr);
    EXPECT_EQ(Resources::Load<AudioClip>("Sounds/../music/battle_rush"), nullptr);
    EXPECT_EQ(Resources::Load<AudioClip>("Sounds/ui_click_next").get(), click.get());
}

// Three frames of 1/60 s come first, so the recorded time (0.05 s) and frame number cannot pass by
// being zero. All three shots fall in one frame and share its time.
TEST_F(AudioTest, EveryOneShotIsHeardAndTheyOverlap) {
    auto shot = Clip("Sounds/sfx_gun_ak");
    world.Step(3);
    source.PlayOneShot(shot);
    source.PlayOneShot(shot);
    source.PlayOneShot(Clip("Sounds/ui_click_next"), 0.5f);
    EXPECT_EQ(Heard(), (std::vector<std::string>{"sfx_gun_ak", "sfx_gun_ak", "ui_click_next"}));
    const auto& plays = engine::Audio::Plays();
    EXPECT_DOUBLE_EQ(plays[0].time, plays[1].time);
    EXPECT_NEAR(plays[0].time, 3.0 / 60.0, 1e-9);
    EXPECT_EQ(plays[0].frame, 3);
    EXPECT_FLOAT_EQ(plays[2].volume, 0.5f);
    EXPECT_FALSE(source.isPlaying());  // one-shots are not the source's own clip
    EXPECT_FALSE(engine::Audio::audible());

    // The peak counts what sounds together: the three above, not the one that comes alone.
    EXPECT_EQ(engine::Audio::PeakVoices(), 3u);
    // Half a second lets the first three sounds run out, so the next shot sounds alone and leaves
    // the peak at 3.
    world.StepSeconds(0.5);
    source.PlayOneShot(shot);
    EXPECT_EQ(engine::Audio::PeakVoices(), 3u);
    // Clearing empties the record and the peak but stops no sound. The shot played just before is
    // still going, so the next one makes two together.
    engine::Audio::ClearPlays();
    EXPECT_EQ(engine::Audio::PeakVoices(), 0u);
    source.PlayOneShot(shot);
    EXPECT_EQ(engine::Audio::PeakVoices(), 2u);
}

// The clip lasts 0.4 s: at 0.3 s it still plays, at 0.45 s it is over without a Stop.
TEST_F(AudioTest, TheAssignedClipPlaysForItsLengthUnlessItLoops) {
    source.SetClip(Clip("Sounds/ui_wood_board"));  // 0.4 s
    source.Play();
    EXPECT_TRUE(source.isPlaying());
    world.StepSeconds(0.3);
    EXPECT_TRUE(source.isPlaying());
    world.StepSeconds(0.15);
    EXPECT_FALSE(source.isPlaying());

    // Two seconds are five lengths of the clip, so only the loop can keep it playing, and only
    // Stop ends it.
    source.SetLoop(true);
    source.Play();
    world.StepSeconds(2.0);
    EXPECT_TRUE(source.isPlaying());
    source.Stop();
    EXPECT_FALSE(source.isPlaying());

    // Sound runs in real time: a paused game does not hold it up.
    source.SetLoop(false);
    // With game time frozen, the 0.5 s must still outlast the 0.4 s clip. The scale is put back to
    // 1 afterwards.
    engine::Time::SetTimeScale(0.0f);
    source.Play();
    world.StepSeconds(0.5);
    EXPECT_FALSE(source.isPlaying());
    engine::Time::SetTimeScale(1.0f);
}

// The recorded volume is the source's volume times the one-shot's own, or 0 when muted. A volume
// of 3 is cut to 1 before that product, giving 1 * 0.5 = 0.5; cutting only the product 1.5 would
// give 1.
TEST_F(AudioTest, MuteAndVolumeApplyToWhatIsHeard) {
    auto click = Clip("Sounds/ui_click_next");
    source.SetVolume(0.8f);
    source.PlayOneShot(click);
    source.SetMute(true);
    source.PlayOneShot(click);  // still issued, unheard
    source.SetMute(false);
    source.SetVolume(3.0f);
    source.PlayOneShot(click, 0.5f);
    const auto& plays = engine::Audio::Plays();
    ASSERT_EQ(plays.size(), 3u);
    EXPECT_FLOAT_EQ(plays[0].volume, 0.8f);
    EXPECT_FLOAT_EQ(plays[1].volume, 0.0f);
    EXPECT_FLOAT_EQ(plays[2].volume, 0.5f);  // volume is kept within 0..1
}

TEST_F(AudioTest, OneMusicTrackAtATimeAndHiddenSourcesFallSilent) {
    auto& other = engine::CreateGameObject("Jukebox").AddComponent<engine::AudioSource>();
    source.SetClip(Clip("Music/menu_dusk"));
    other.SetClip(Clip("Music/battle_march"));
    source.Play();
    other.Play();  // the music channel takes the new track
    EXPECT_FALSE(source.isPlaying());
    EXPECT_TRUE(other.isPlaying());
    EXPECT_TRUE(engine::Audio::Plays().back().music);
    // Hiding the object stops its music, and showing it again does not resume it: someone has to
    // call Play.
    other.gameObject().SetActive(false);
    other.gameObject().SetActive(true);
    EXPECT_FALSE(other.isPlaying());
}

// A soak run plays for hours: the silent device keeps its newest plays, never all of them.
TEST_F(AudioTest, TheRecordKeepsTheNewestPlaysWithinItsBound) {
    auto shot = Clip("Sounds/sfx_gun_m16");
    auto last = Clip("Sounds/sfx_reload");
    // One hundred plays above the bound force the record to drop old ones. The last play uses
    // another clip, so its name at the back proves the newest is kept. The lower bound of half
    // leaves the device free to drop old plays in batches.
    for (std::size_t i = 0; i < engine::NullAudioDevice::kMostRecords + 100; ++i)
        source.PlayOneShot(shot);
    source.PlayOneShot(last);
    const auto& plays = engine::Audio::Plays();
    EXPECT_LE(plays.size(), engine::NullAudioDevice::kMostRecords);
    EXPECT_GE(plays.size(), engine::NullAudioDevice::kMostRecords / 2);
    EXPECT_EQ(plays.back().clip, "sfx_reload");
}

TEST(AudioClipTest, ALengthIsReadOnlyFromARealSoundFile) {
    TestWorld world;
    auto folder = world.dataFolder();
    // The junk has the opening words of a WAV file but no sound data behind them, so a check of
    // the header alone would not do. Each stream is a temporary, closed at the end of its
    // statement, so the files are complete before they are probed.
    std::ofstream(folder / "junk.wav") << "RIFF....WAVEnonsense";
    std::ofstream(folder / "empty.ogg");
    EXPECT_FALSE(AudioClip::ProbeLength(folder / "junk.wav"));
    EXPECT_FALSE(AudioClip::ProbeLength(folder / "empty.ogg"));
    EXPECT_FALSE(AudioClip::ProbeLength(folder / "missing.wav"));
}

}  // namespace
