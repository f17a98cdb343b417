#pragma once
// The save file as a run keeps it: read once at the start, replaced at every save. It is never
// lost behind the player's back: a file that exists but cannot be read is moved aside
// (PlayerData.xml.unreadable-<stamp>) before the first save that would replace it. Every
// write is said in the log: done, or failed (once while it goes on failing).

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/progress/PlayerData.h"

namespace game {

// What the player must be told of the save, on screen: a save that could not be written (the
// last one that was stays as `file`), or a save that could not be read, kept aside as `file`
// while a new record begins.
struct SaveNews {
    enum class What { NotWritten, KeptAside };
    What what = What::NotWritten;
    std::filesystem::path file;
};

class SaveStore {
public:
    // Takes the save at `file` for this run and reads it, a first start settled first (see
    // FirstStart): the record it holds, or nothing (no save, or one that cannot be read, whose
    // reason the log says; a link to nowhere is one that cannot be read).
    [[nodiscard]] std::optional<PlayerData> Open(std::filesystem::path file);
    // Replaces the save with `document`, an unreadable save moved aside first. Nothing is
    // written before Open. False when nothing was written.
    bool Write(std::string_view document);
    // The player starts over: the save is deleted, or set aside when it could not be read.
    void Forget();
    // The load could not finish (`why`: the memory ran out half-way): what the record holds is
    // no one's, so nothing is written for the rest of the run, and the save is kept aside
    // whole. Says so in one line, with where it went.
    void LoadFailed(const std::string& why);

    // The save's place; empty before Open.
    [[nodiscard]] const std::filesystem::path& file() const { return file_; }
    // The last write failed, or nothing may be written.
    [[nodiscard]] bool failing() const { return failing_ || closed_; }
    // The oldest news the player has not been told yet, once: the first of a run of failed
    // writes, an unreadable save kept aside.
    [[nodiscard]] std::optional<SaveNews> TakeNews();

private:
    // Moves an unreadable save out of the way; false when it must not be overwritten.
    bool SetAsideUnreadableSave();

    std::filesystem::path file_;
    // Why the save file that exists could not be read; empty while it reads (or is gone).
    std::string unreadableReason_;
    bool failing_ = false;
    bool closed_ = false;         // after a load that did not finish
    std::vector<SaveNews> news_;  // oldest first
};

}  // namespace game
