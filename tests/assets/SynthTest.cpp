// The synthesiser: the same recipe always gives the same bytes (so a rebuild never changes the
// game's sounds), and a recipe with a fault stops with its file and line.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

#include "tools/common/ToolError.h"
#include "tools/synth/OggFile.h"
#include "tools/synth/RecipeParser.h"
#include "tools/synth/SoundBank.h"
#include "tools/synth/Synthesizer.h"
#include "tools/synth/WavFile.h"

namespace {

const std::filesystem::path kSource = LASTLINE_SOURCE_DIR;
const std::filesystem::path kSoundList = kSource / "assets/data/Audio/Sounds.json";

// A hash of the file's bytes (a mismatch then prints two numbers, not two files).
std::size_t Hash(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    EXPECT_FALSE(out.str().empty()) << file;
    return std::hash<std::string>{}(out.str());
}

struct TempDir {
    TempDir()
        : path(std::filesystem::temp_directory_path() /
               ("lastline-synth-" + std::to_string(::getpid()))) {
        std::filesystem::create_directories(path);
    }
    ~TempDir() { std::filesystem::remove_all(path); }
    std::filesystem::path path;
};

// A short song that uses noise, patterns, humanising and both buses: every random draw counts.
constexpr const char* kLoop = R"(
tempo 120
bars 2
loop
seed 5
reverb size=0.5
echo time=0.25 feedback=0.3
patch hat level=0.3 reverb=0.2 echo=0.3
  osc noise
  highpass cutoff=6000
  env attack=0.001 decay=0.05 sustain=0 release=0.01
  humanize time=0.004 level=0.3
end
patch bass reverb=0.1
  osc saw
  lowpass cutoff=800 end=200 time=0.2
  env attack=0.003 decay=0.2 sustain=0.4 release=0.1
end
pattern h patch=hat steps=8 : x x X x x x X x
pattern b patch=bass steps=4 : a2 - c3 e3
place h bars=0-1
place b bars=0-1
)";

TEST(SynthTest, TheSameRecipeGivesTheSameBytes) {
    TempDir dir;
    // A built effect equals a fresh render of its recipe, twice over.
    for (const char* name : {"sfx_explosion_bigbomb", "sfx_zombie_gruzz_3", "ui_victory"}) {
        std::filesystem::path recipe =
            kSource / "assets/sound/effects" / (std::string(name) + ".snd");
        tools::SoundBank::BuildEffect(recipe, dir.path / "a.wav");
        tools::SoundBank::BuildEffect(recipe, dir.path / "b.wav");
        EXPECT_EQ(Hash(dir.path / "a.wav"), Hash(dir.path / "b.wav")) << name;
        EXPECT_EQ(Hash(dir.path / "a.wav"), Hash(std::filesystem::path(LASTLINE_TEST_ASSETS_DIR) /
                                                 "sounds" / (std::string(name) + ".wav")))
            << name;
    }
    // Music: the encoder's stream serial is fixed, so the OGG bytes repeat too.
    tools::Recipe recipe = tools::RecipeParser::Read(kLoop, "loop.snd");
    std::filesystem::create_directories(dir.path / "again");
    tools::OggFile::Write(dir.path / "loop.ogg", tools::Synthesizer::Render(recipe), 0.1f);
    tools::OggFile::Write(dir.path / "again/loop.ogg", tools::Synthesizer::Render(recipe), 0.1f);
    EXPECT_EQ(Hash(dir.path / "loop.ogg"), Hash(dir.path / "again/loop.ogg"));
    // A different seed changes the noise: the seed is really used.
    std::string reseeded = kLoop;
    reseeded.replace(reseeded.find("seed 5"), 6, "seed 6");
    tools::Stereo other =
        tools::Synthesizer::Render(tools::RecipeParser::Read(reseeded, "loop.snd"));
    EXPECT_NE(other.left, tools::Synthesizer::Render(recipe).left);
}

TEST(SynthTest, ALoopEndsWhereItBegins) {
    tools::Stereo song = tools::Synthesizer::Render(tools::RecipeParser::Read(kLoop, "loop.snd"));
    EXPECT_EQ(song.left.size(), 4u * 44100u);  // two bars of four beats at 120 a minute
    // The bass rings past the end of bar 2; wrapped, its tail continues at the start.
    EXPECT_GT(std::abs(song.left.front()), 0.0f);
    EXPECT_LT(std::abs(song.left.front() - song.left.back()), 0.05f);
}

TEST(SynthTest, AFaultyRecipeNamesItsFileAndLine) {
    const std::string good = "length 0.2\npatch p\n  osc sine\nend\n";
    struct Case {
        std::string text;
        std::string expected;
    } cases[] = {
        {good + "play p note=h4\n", "f.snd:5"},                 // not a note
        {good + "play q\n", "no patch \"q\""},                  // unknown patch
        {good + "play p lvl=0.5\n", "has no setting \"lvl\""},  // misspelt key
        {good + "boom\n", "unknown command \"boom\""},
        {"length 0.2\npatch p\n  osc sine\n", "has no \"end\""},
        {good + "peak 1.2\nplay p\n", "would clip"},  // a clipping peak
        {good + "play p at=0 dur=0.1 level=-1\n", "lies outside"},
        {"length 0.2\npatch p\n  osc sine\nend\n", "nothing plays"},
        {"tempo 120\npatch p\n  osc sine\nend\npattern a patch=p : c4\nplace a bars=0-0\n",
         "tempo and bars"},
        {"tempo 120\nbars 1\npatch p\n  osc sine\nend\npattern a patch=p : c4\nplace a bars=0-3\n",
         "past the song"},
    };
    for (const Case& c : cases) {
        try {
            tools::RecipeParser::Read(c.text, "f.snd");
            ADD_FAILURE() << "accepted: " << c.text;
        } catch (const tools::ToolError& e) {
            EXPECT_NE(std::string(e.what()).find(c.expected), std::string::npos) << e.what();
        }
    }
    // A sharp is a note, not a comment.
    EXPECT_NO_THROW(tools::RecipeParser::Read(good + "play p note=c#4   # a comment\n", "f.snd"));
    EXPECT_NEAR(*tools::RecipeParser::NoteFrequency("a4"), 440.0, 1e-9);
    EXPECT_NEAR(*tools::RecipeParser::NoteFrequency("bb3"), 233.0819, 1e-3);
}

TEST(SynthTest, TheSoundBankRefusesAMissingOrStrayRecipe) {
    TempDir dir;
    std::filesystem::path recipes = dir.path / "recipes";
    std::filesystem::copy(kSource / "assets/sound/effects", recipes);
    std::filesystem::remove(recipes / "sfx_reload.snd");
    EXPECT_THROW(tools::SoundBank::BuildEffects(recipes, dir.path / "out", kSoundList),
                 tools::ToolError);
    std::filesystem::copy_file(kSource / "assets/sound/effects/sfx_break.snd",
                               recipes / "sfx_reload.snd");
    std::filesystem::copy_file(kSource / "assets/sound/effects/sfx_break.snd",
                               recipes / "sfx_relaod.snd");
    try {
        tools::SoundBank::BuildEffects(recipes, dir.path / "out", kSoundList);
        ADD_FAILURE() << "a stray recipe was accepted";
    } catch (const tools::ToolError& e) {
        EXPECT_NE(std::string(e.what()).find("sfx_relaod"), std::string::npos);
    }
}

// The names are the designer's list's: a sound it lists gets its clip from its recipe, and a
// list the tool cannot read stops it with the list's name.
TEST(SynthTest, TheSoundBankTakesTheGamesSoundNamesFromTheDesignersList) {
    TempDir dir;
    std::filesystem::create_directories(dir.path / "recipes");
    std::filesystem::copy_file(kSource / "assets/sound/effects/sfx_break.snd",
                               dir.path / "recipes" / "sfx_break.snd");
    const std::filesystem::path list = dir.path / "Sounds.json";
    std::ofstream(list) << R"({"LIST_SOUND": [{"eSound": "sfx_break", "auAudioClip": "x"}]})";
    tools::SoundBank::BuildEffects(dir.path / "recipes", dir.path / "out", list);
    EXPECT_TRUE(std::filesystem::exists(dir.path / "out" / "sfx_break.wav"));
    EXPECT_EQ(tools::SoundBank::Names(kSoundList).front(), "ui_click_next");

    for (const char* broken : {"{\"LIST_SOUND\": [", "{\"LIST_SOUND\": [{\"eSound\": 3}]}"}) {
        std::ofstream(list) << broken;
        try {
            (void)tools::SoundBank::Names(list);
            ADD_FAILURE() << "accepted: " << broken;
        } catch (const tools::ToolError& e) {
            EXPECT_NE(std::string(e.what()).find("Sounds.json"), std::string::npos) << e.what();
        }
    }
}

}  // namespace
