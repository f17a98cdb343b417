/*
 * Turns recipes into sound files and refuses a set or a track that does not meet its rules. For
 * effects, the name list is read first, the recipe folder is compared with it in both directions,
 * and then each name is parsed, rendered, mixed to mono and written as WAV. Music takes one
 * looping recipe to OGG and decodes the result again to check its length and peak. Nothing is kept
 * between calls, and faults found here leave as a ToolError.
 */
#include "tools/synth/SoundBank.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>

#include "tools/common/ToolError.h"
#include "tools/synth/OggFile.h"
#include "tools/synth/RecipeParser.h"
#include "tools/synth/Synthesizer.h"
#include "tools/synth/WavFile.h"

namespace tools {
namespace {

constexpr const char* kRecipeEnding = ".snd";

}  // namespace

std::vector<std::string> SoundBank::Names(const std::filesystem::path& soundList) {
    std::ifstream in(soundList);
    if (!in) throw ToolError(soundList.string(), "cannot be read");
    // With exceptions off, malformed JSON gives a discarded value, which is not an object, so it
    // ends in the same error as a list without LIST_SOUND.
    nlohmann::json list = nlohmann::json::parse(in, nullptr, /*allow_exceptions=*/false);
    if (!list.is_object() || !list["LIST_SOUND"].is_array())
        throw ToolError(soundList.string(), "holds no LIST_SOUND array");
    std::vector<std::string> names;
    for (const nlohmann::json& entry : list["LIST_SOUND"]) {
        if (!entry.is_object() || !entry["eSound"].is_string())
            throw ToolError(soundList.string(), "a LIST_SOUND entry has no eSound name");
        names.push_back(entry["eSound"].get<std::string>());
    }
    return names;
}

void SoundBank::BuildEffects(const std::filesystem::path& recipeDir,
                             const std::filesystem::path& outDir,
                             const std::filesystem::path& soundList) {
    std::vector<std::string> names = Names(soundList);
    // The set serves the lookups, while the vector keeps the list's order for the missing-recipe
    // check and the rendering.
    std::set<std::string> wanted(names.begin(), names.end());
    std::set<std::string> found;
    for (const auto& entry : std::filesystem::directory_iterator(recipeDir)) {
        // Files with another extension are ignored, so notes may lie beside the recipes.
        if (entry.path().extension() != kRecipeEnding) continue;
        std::string stem = entry.path().stem().string();
        if (!wanted.count(stem))
            throw ToolError(entry.path().string(),
                            "no sound of the game is named \"" + stem + "\"");
        found.insert(stem);
    }
    for (const std::string& name : names)
        if (!found.count(name))
            throw ToolError((recipeDir / (name + kRecipeEnding)).string(),
                            "missing: every sound of the game needs its recipe");

    // Emptying the folder drops clips of sounds no longer listed. It comes after both name checks,
    // so a stray or missing recipe leaves the earlier output in place.
    std::filesystem::remove_all(outDir);
    std::filesystem::create_directories(outDir);
    for (const std::string& name : names)
        BuildEffect(recipeDir / (name + kRecipeEnding), outDir / (name + ".wav"));
}

void SoundBank::BuildEffect(const std::filesystem::path& recipePath,
                            const std::filesystem::path& out) {
    Recipe recipe = RecipeParser::ReadFile(recipePath);
    if (recipe.loop) throw ToolError(recipePath.string(), "an effect does not loop");
    // The recipe's path goes along as the source, so a clipping error names the file to edit
    // rather than the WAV.
    WavFile::Write(out, Synthesizer::Mono(Synthesizer::Render(recipe)), recipePath.string());
}

void SoundBank::BuildMusic(const std::filesystem::path& recipePath,
                           const std::filesystem::path& out, float quality) {
    Recipe recipe = RecipeParser::ReadFile(recipePath);
    if (!recipe.loop) throw ToolError(recipePath.string(), "music must say \"loop\"");
    Stereo music = Synthesizer::Render(recipe);
    std::filesystem::create_directories(out.parent_path());
    OggFile::Write(out, music, quality);

    // The encoder may push a peak up a little: what the player hears must not clip either.
    Stereo decoded = OggFile::Read(out);
    if (decoded.left.size() != music.left.size())
        throw ToolError(out.string(), "decodes to " + std::to_string(decoded.left.size()) +
                                          " samples instead of " +
                                          std::to_string(music.left.size()));
    float peak = 0.0f;
    for (const auto* channel : {&decoded.left, &decoded.right})
        for (float v : *channel)
            peak = std::max(peak, std::abs(v));
    // A decoded peak of 0.9995 is refused and 0.998 passes. The track is deleted before the throw
    // so that a clipped file is not left behind as if it were finished.
    if (peak >= 0.999f) {
        std::filesystem::remove(out);
        throw ToolError(recipePath.string(), "clips once encoded (lower its peak)");
    }
}

}  // namespace tools
