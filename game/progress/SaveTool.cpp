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

int NotWritten(std::ostream& err, const std::string& line) {
    err << "lastline: " << line << "\n";
    return SaveTool::kExitNotWritten;
}

// Where `save export FILE` writes: FILE when it is a regular file or a new name in a folder;
// through a link, what the link points at, on the same terms. The document replaces the file
// whole (a temporary file renamed over it), which must never turn a device, a folder or a pipe
// into a file, nor put the plain document in place of the save itself.
std::optional<fs::path> ExportTarget(const fs::path& file, const fs::path& save, std::string& why) {
    // A link is followed to what it names, however many links lie on the way.
    fs::path target = file;
    std::error_code ec;
    for (int links = 0; fs::is_symlink(fs::symlink_status(target, ec)); ++links) {
        fs::path named = fs::read_symlink(target, ec);
        if (ec || links == 40) {
            why = file.string() + ": cannot follow the link" + (ec ? ": " + ec.message() : "");
            return std::nullopt;
        }
        target = named.is_absolute() ? named : target.parent_path() / named;
    }
    const fs::file_status status = fs::status(target, ec);
    if (!fs::exists(status)) {
        const fs::path folder = target.parent_path().empty() ? "." : target.parent_path();
        if (fs::is_directory(folder, ec)) return target;
        why = file.string() + ": there is no folder " + folder.string() + " to write it in";
        return std::nullopt;
    }
    if (!fs::is_regular_file(status)) {
        why = target.string() + " is not a regular file: save export writes only a regular " +
              "file or a new one";
        return std::nullopt;
    }
    if (fs::equivalent(target, save, ec)) {
        why = file.string() + " is the save itself: export the document to another file";
        return std::nullopt;
    }
    return target;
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
    const fs::path file = words[2];
    std::optional<fs::path> target = ExportTarget(file, save, reason);
    if (!target) return Refuse(err, reason);
    if (!engine::WriteFileAtomically(*target, *document, &reason)) return NotWritten(err, reason);
    out << "lastline: wrote the save document to " << target->string();
    if (*target != file) out << " (through the link " << file.string() << ")";
    out << "\n";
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
    int exitCode = kExitBadInput;
    if (words.size() >= 2 && words[1] == "export" && words.size() <= 3) {
        exitCode = Export(save, words, out, err);
    } else if (words.size() == 3 && words[1] == "import") {
        exitCode = Import(dataFolder, words[2], out, err);
    } else if (words.size() == 2 && words[1] == "check") {
        exitCode = Check(save, out, err);
    } else {
        return Refuse(err, kUsage);
    }
    // What was said on the output must have reached it: a document sent to a full disk
    // (>/dev/full) is no export.
    if (!out.flush())
        return NotWritten(err, "cannot write to the standard output (full or closed)");
    return exitCode;
}

}  // namespace game
