// Feeds arbitrary text to the designer-data loader. The first byte picks the file the text
// stands for; the rest is its content. Whatever the text, the loader answers with the data or
// with one line naming the mistake, and never crashes.

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "game/content/DesignerData.h"

namespace {

using game::DesignerData;

const std::string_view kFiles[] = {
    DesignerData::kDataManagerFile, DesignerData::kInfoGameFile,
    DesignerData::kGemPacksFile,    DesignerData::kRewardsFile,
    DesignerData::kCheckInFile,     DesignerData::kGunsFile,
    DesignerData::kDefensesFile,    DesignerData::kSupportsFile,
    DesignerData::kUpgradesFile,    DesignerData::kSpritesFile,
    DesignerData::kZombiesFile,     DesignerData::kSoundsFile,
    "Levels/Configs/Level_7.json",  "Levels/Configs/Level_default.json",
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    if (size == 0) return 0;
    std::string_view file = kFiles[bytes[0] % std::size(kFiles)];
    std::string_view text(reinterpret_cast<const char*>(bytes + 1), size - 1);

    DesignerData data;
    data.game.TOTAL_LEVEL_IN_GAME = 45;
    std::optional<std::string> problem = data.ParseFile(file, text);
    if (problem && (problem->empty() || problem->find('\n') != std::string::npos)) std::abort();
    if (!problem) (void)data.CheckAcrossFiles();
    return 0;
}
