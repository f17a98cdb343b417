/*
 * Keeps one save path through a run: Open sets and reads it, Write replaces the file, Forget
 * clears it away and LoadFailed ends writing. The methods share a remembered read failure: while
 * unreadableReason_ is set, Write and Forget go through SetAsideUnreadableSave instead of
 * replacing or deleting the file directly. What the player must hear of queues in news_ until
 * TakeNews hands it out.
 */
#include "game/progress/SaveStore.h"

#include "engine/platform/AtomicFile.h"
#include "engine/platform/Log.h"
#include "game/progress/FirstStart.h"
#include "game/progress/PlayerDataLimits.h"
#include "game/progress/SaveFile.h"

namespace game {

std::optional<PlayerData> SaveStore::Open(std::filesystem::path file) {
    file_ = std::move(file);
    unreadableReason_.clear();
    engine::AtomicFileWriter::RemoveLeftovers(file_);
    FirstStart::Settle(file_);
    engine::Log::Info(file_.string());
    std::error_code ec;
    // symlink_status looks at the link itself, so a link to nowhere goes on to Read and fails
    // there with a reason, instead of passing for a missing save.
    if (!std::filesystem::exists(std::filesystem::symlink_status(file_, ec))) return std::nullopt;
    std::string error;
    std::optional<PlayerData> data = SaveFile::Read(file_, &error);
    if (!data) {
        unreadableReason_ = error;
        engine::Log::Warning("SERIALZER: ", error,
                             "; starting from a new record, it is kept aside at the next save");
        return std::nullopt;
    }
    // A record over the limits is still returned, with a warning; it does not count as unreadable.
    if (std::optional<std::string> held = PlayerDataLimits::HoldAtCeilings(*data)) {
        engine::Log::Warning("SERIALZER: ", file_.string(), ": ", *held,
                             ", more than play can give");
    }
    engine::Log::Info("SERIALZER: GET PLAYER DATA DONE!");
    return data;
}

bool SaveStore::Write(std::string_view document) {
    // The set-aside comes last in the test, so a store without a path or closed by LoadFailed
    // leaves the file untouched.
    if (file_.empty() || closed_ || !SetAsideUnreadableSave()) return false;
    std::string error;
    if (!SaveFile::WriteDocument(file_, document, &error)) {
        // Said once while it goes on failing (a full disk fails every save until it is not).
        if (!failing_) {
            engine::Log::Error("SERIALZER: SAVE FAILED: ", error,
                               "; the last save that worked stays, and the game tries again at "
                               "every save");
            news_.push_back(SaveNews{SaveNews::What::NotWritten, file_});
        }
        failing_ = true;
        return false;
    }
    // Lets the next failure be reported again: fail, fail, succeed, fail gives two errors and two
    // news entries.
    failing_ = false;
    engine::Log::Info("SERIALZER: SAVE DONE!!!!");
    return true;
}

std::optional<SaveNews> SaveStore::TakeNews() {
    if (news_.empty()) return std::nullopt;
    SaveNews oldest = std::move(news_.front());
    news_.erase(news_.begin());
    return oldest;
}

void SaveStore::LoadFailed(const std::string& why) {
    closed_ = true;
    std::error_code ec;
    std::string error;
    std::optional<std::filesystem::path> kept;
    if (std::filesystem::exists(std::filesystem::symlink_status(file_, ec)))
        kept = engine::MoveAside(file_, ".unreadable", &error);
    // With no file there, MoveAside is not called and both kept and error stay empty, which reads
    // as "there was none".
    engine::Log::Error("SERIALZER: ", file_.string(), " could not be loaded (", why, "); ",
                       kept            ? "it is kept as " + kept->string()
                       : error.empty() ? "there was none"
                                       : "it stays where it is (" + error + ")",
                       ", nothing is written, and the game ends");
}

void SaveStore::Forget() {
    if (!unreadableReason_.empty()) {
        SetAsideUnreadableSave();
        return;
    }
    // A save left behind would be read again at the new start, as proof of an old player.
    std::error_code ec;
    // remove also returns false for a file that is already gone; only ec tells a real failure, and
    // then the file is renamed out of the way.
    if (!std::filesystem::remove(file_, ec) && ec) engine::MoveAside(file_, ".reset");
}

bool SaveStore::SetAsideUnreadableSave() {
    if (unreadableReason_.empty()) return true;
    std::error_code ec;
    if (!std::filesystem::exists(file_, ec)) {
        unreadableReason_.clear();
        return true;
    }
    std::string error;
    std::optional<std::filesystem::path> moved = engine::MoveAside(file_, ".unreadable", &error);
    if (!moved) {
        engine::Log::Error("SERIALZER: the unreadable save stays where it is (", error,
                           "); progress is not saved");
        // Shares failing_ with Write, so a move that fails at save after save is queued for the
        // player once.
        if (!failing_) news_.push_back(SaveNews{SaveNews::What::NotWritten, file_});
        failing_ = true;
        return false;
    }
    news_.push_back(SaveNews{SaveNews::What::KeptAside, *moved});
    // What was promised when it was read: one warning says it, this says where it went.
    engine::Log::Info("SERIALZER: the unreadable save (", unreadableReason_, ") was kept as ",
                      moved->string());
    // Cleared only after the log line has used it; from here on Write goes straight to the file.
    unreadableReason_.clear();
    return true;
}

}  // namespace game
