#pragma once
// The whole set of effects: exactly one recipe for each of the game's sound names, no more and
// no fewer, each rendered to <name>.wav. A missing, extra or broken recipe stops the build.
// The names come from the designer's list of the game's sounds (assets/data/Audio/Sounds.json,
// which the game checks at every start against its own sounds), so the tool needs none of the
// game's code.

#include <filesystem>
#include <string>
#include <vector>

namespace tools {

class SoundBank {
public:
    // About 80 kbit/s for stereo: the loops stay small and still sound clean.
    static constexpr float kMusicQuality = 0.1f;

    // The game's sound names in value order, as the designer's list `soundList` gives them.
    static std::vector<std::string> Names(const std::filesystem::path& soundList);
    static void BuildEffects(const std::filesystem::path& recipeDir,
                             const std::filesystem::path& outDir,
                             const std::filesystem::path& soundList);
    static void BuildEffect(const std::filesystem::path& recipe, const std::filesystem::path& out);
    // At the desktop's quality (kMusicQuality), or at another (the web build's, smaller).
    static void BuildMusic(const std::filesystem::path& recipe, const std::filesystem::path& out,
                           float quality);
};

}  // namespace tools
