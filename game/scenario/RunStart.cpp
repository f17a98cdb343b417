#include "game/scenario/RunStart.h"

#include "engine/platform/App.h"
#include "engine/platform/AtomicFile.h"
#include "engine/platform/Settings.h"
#include "game/progress/PlayerDataLimits.h"
#include "game/progress/PlayerDataXml.h"
#include "game/progress/SaveFile.h"

namespace game {
namespace {

constexpr std::string_view kSettingsFile = "settings";

}  // namespace

Recording RunStart::Capture(Recording asked, std::uint32_t seed) {
    Recording start = std::move(asked);
    start.version = engine::App::Version();
    start.seed = seed;
    start.today = engine::App::Today();
    start.settings = engine::Settings::Serialize();
    // What the game will hold once it has read the save: a file it cannot read leaves it with
    // a new player, as no file does.
    std::string ignored;
    if (std::optional<PlayerData> data =
            SaveFile::Read(engine::App::DataFolder() / SaveFile::kFileName, &ignored)) {
        start.save = PlayerDataXml::Serialize(*data);
    }
    return start;
}

std::optional<std::string> RunStart::RefuseSave(const Recording& recording) {
    if (!recording.save) return std::nullopt;
    std::string reason;
    std::optional<PlayerData> data = PlayerDataXml::Parse(*recording.save, &reason);
    if (!data) return "the recording's save is not a whole save document: " + reason;
    if (std::optional<std::string> past = PlayerDataLimits::FirstValueAboveCeiling(*data))
        return "the recording's save: " + *past;
    return std::nullopt;
}

std::optional<std::string> RunStart::RefuseFolder(const std::filesystem::path& folder) {
    // Whatever a folder holds may be another game's (a save under another name, a log, a
    // settings file kept aside): a replay takes only a folder that holds nothing yet.
    std::error_code ec;
    if (!std::filesystem::exists(folder, ec)) return std::nullopt;
    const char* why = nullptr;
    if (!std::filesystem::is_directory(folder, ec)) {
        why = " is not a folder";
    } else if (!std::filesystem::is_empty(folder, ec) || ec) {
        why = " is not empty";
    }
    if (!why) return std::nullopt;
    return folder.string() + why +
           ": a replay never writes among a game's files (give an empty folder, or no "
           "--data-dir for a temporary one)";
}

bool RunStart::Restore(const Recording& recording, const std::filesystem::path& folder,
                       std::string* error) {
    if (!engine::WriteFileAtomically(folder / kSettingsFile, recording.settings, error))
        return false;
    // A run that began without a readable save is replayed without a save file.
    if (!recording.save) return true;
    return SaveFile::WriteDocument(folder / SaveFile::kFileName, *recording.save, error);
}

}  // namespace game
