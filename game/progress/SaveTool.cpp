#include "game/progress/SaveTool.h"

#include "engine/platform/App.h"
#include "engine/platform/AtomicFile.h"
#include "engine/platform/DataFolderLock.h"
#include "engine/platform/Settings.h"
#include "game/progress/PlayerDataLimits.h"
#include "game/progress/PlayerDataXml.h"
#include "game/progress/SaveFile.h"

namespace game {
namespace {

namespace fs = std::filesystem;

constexpr const char* kUsage = "save needs one of: export [FILE], import FILE, check";

int Refuse(std::ostream& err, const std::string& line) {
    err << "lastline: " << line << "\n";
    return SaveTool::kExitBadInput;
}

// Whether there is a save to read; when not, the exit code of the line that said why. Only
// looks: a missing folder or save is said, never made.
bool SaveIsThere(const fs::path& save, std::ostream& err, int& exitCode) {
    std::error_code ec;
    const fs::path folder = save.parent_path();
    if (!fs::is_directory(folder, ec)) {
        exitCode = Refuse(err, fs::exists(folder, ec) ? folder.string() + " is not a folder"
                                                      : "no data folder at " + folder.string());
        return false;
    }
    if (!fs::exists(fs::symlink_status(save, ec))) {
        exitCode = Refuse(err, "no save file at " + save.string());
        return false;
    }
    return true;
}

// A copy of the current save beside it, under a name not yet taken.
std::optional<fs::path> KeepCopy(const fs::path& save, std::string* error) {
    std::optional<std::string> bytes = engine::ReadWholeFile(save, error, SaveFile::kMostBytes);
    if (!bytes) return std::nullopt;
    engine::AtomicFileWriter copy(save);
    std::optional<fs::path> kept;
    if (copy.Write(*bytes)) kept = copy.CommitAside(".before-import");
    if (!kept && error) *error = copy.error();
    return kept;
}

int Export(const fs::path& save, const std::vector<std::string>& words, std::ostream& out,
           std::ostream& err) {
    int exitCode = 0;
    if (!SaveIsThere(save, err, exitCode)) return exitCode;
    std::string reason;
    std::optional<std::string> document = SaveFile::ReadDocument(save, &reason);
    if (!document) return Refuse(err, reason);
    if (words.size() == 2) {
        out << *document;
        return 0;
    }
    std::string error;
    if (!engine::WriteFileAtomically(words[2], *document, &error)) return Refuse(err, error);
    out << "lastline: wrote the save document to " << words[2] << "\n";
    return 0;
}

int Import(const fs::path& folder, const std::string& file, std::ostream& out, std::ostream& err) {
    std::string reason;
    std::optional<std::string> document =
        engine::ReadWholeFile(file, &reason, SaveFile::kMostBytes);
    if (!document) return Refuse(err, reason);
    std::optional<PlayerData> data = PlayerDataXml::Parse(*document, &reason);
    if (!data) return Refuse(err, file + " is not a save document: " + reason);
    if (auto bad = PlayerDataLimits::FirstValueOutOfRange(*data))
        return Refuse(err, file + ": " + *bad);

    if (!engine::App::SetDataFolder(folder, &reason)) return Refuse(err, reason);
    // A game on the folder would write its own progress over the import when it closes.
    engine::DataFolderLock lock(folder);
    if (lock.busy()) return Refuse(err, lock.problem() + "; close it before importing");
    if (!lock.held()) return Refuse(err, lock.problem());

    // The settings say that the game has started here before the save comes, so that the next
    // start finds them agreeing with the save, whenever an import is cut short.
    engine::Settings::Open(folder / "settings");
    engine::Settings::SetInt("firsttime", 1);
    if (!engine::Settings::Save(&reason)) return Refuse(err, reason + "; nothing was imported");
    const fs::path save = folder / SaveFile::kFileName;
    std::error_code ec;
    std::optional<fs::path> kept;
    if (fs::exists(fs::symlink_status(save, ec))) {
        kept = KeepCopy(save, &reason);
        if (!kept) return Refuse(err, "cannot keep the current save: " + reason);
    }
    if (!SaveFile::WriteDocument(save, PlayerDataXml::Serialize(*data), &reason)) {
        return Refuse(err, "cannot write " + save.string() + ": " + reason);
    }
    out << "lastline: imported " << file << " as " << save.string();
    if (kept) out << " (the previous save is kept as " << kept->string() << ")";
    out << "\n";
    return 0;
}

int Check(const fs::path& save, std::ostream& out, std::ostream& err) {
    int exitCode = 0;
    if (!SaveIsThere(save, err, exitCode)) return exitCode;
    std::string reason;
    std::optional<PlayerData> data = SaveFile::Read(save, &reason);
    if (!data) return Refuse(err, reason);
    out << save.string() << " reads: " << data->iGem << " gems, " << data->GetTotalStar()
        << " stars, " << data->GetTotalPlayerLevel() << " levels completed, level "
        << data->iCurrentLevel + 1 << " on " << EnumName(data->CURRENT_DIFFICULTY) << "\n";
    return 0;
}

}  // namespace

int SaveTool::Run(const std::vector<std::string>& words, const fs::path& dataFolder,
                  std::ostream& out, std::ostream& err) {
    fs::path save = dataFolder / SaveFile::kFileName;
    if (words.size() >= 2 && words[1] == "export" && words.size() <= 3) {
        return Export(save, words, out, err);
    }
    if (words.size() == 3 && words[1] == "import") return Import(dataFolder, words[2], out, err);
    if (words.size() == 2 && words[1] == "check") return Check(save, out, err);
    return Refuse(err, kUsage);
}

}  // namespace game
