#pragma once
// Owns the player's progress for the whole run: the player's record, read from the save file
// at the run's first frame (see SaveStore) with the catalogues bound to it, and when it is
// written back.
//
// When to save: after every change of the player's progress, at most once a frame. A part
// that changed the record says so (ProgressChanged) once its change is whole; the record is
// taken as it stands then, and the last one taken in a frame is written at the frame's end
// (SaveAtFrameEnd), so two changes in one frame cost one write. The end of the run writes the
// record once more, whatever it holds.

#include <functional>
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "game/progress/PlayerData.h"
#include "game/progress/SaveStore.h"

namespace game {

class ArmoryCatalogue;
class GameCatalogue;
class RewardData;
class UpgradeCatalogue;

class PlayerProgress : public engine::Component {
public:
    // Told at every save written (the host application that embeds the game hears it).
    using SaveHook = std::function<void()>;

    // The exit code of a run whose last save failed (the program's "a file not written").
    static constexpr int kExitProgressNotKept = 1;

    // The catalogues are bound to the record; `game` counts the check-in calendar's days.
    PlayerProgress(ArmoryCatalogue& armory, UpgradeCatalogue& upgrades, const GameCatalogue& game,
                   SaveHook onSave = {});

    // First run: Begin.
    void Start() override;
    // The end of the process: the progress is written one last time; when it cannot be, the
    // run ends with kExitProgressNotKept.
    void OnDestroy() override;

    [[nodiscard]] PlayerData& Record() { return record_; }
    [[nodiscard]] const PlayerData& Record() const { return record_; }
    // The record changed and is whole again: it is saved as it stands now, at this frame's end
    // (nothing before the record has been read).
    void ProgressChanged();
    // Writes the record taken by the frame's last ProgressChanged, if any.
    void SaveChanges();

    // The player starts over (a game reset): the save is forgotten (an unreadable one is kept
    // aside) and a new player begins.
    void StartOver();
    // Pays a reward the player takes into the record (see RewardPayment) and saves; true when
    // it paid anything.
    bool TakeReward(const RewardData& reward, int victoryGem, bool doubled);
    // The day's check-in: whether it is due today, and its claim (see PlayerData), saved as it
    // is made.
    [[nodiscard]] bool IsCheckInDue() const;
    bool ClaimCheckIn();

private:
    // The run's start: a new record, the save read, the catalogues bound.
    void Begin();
    // Binds every gun, defence, support and upgrade record to the player's record, entries the
    // record lacks added; that is a change, saved without the upgrades' entries, which bind
    // after it and reach the file at the next save.
    void BindCatalogues();
    void Write(const std::string& document);
    [[nodiscard]] int CalendarDays() const;

private:
    ArmoryCatalogue& armory_;
    UpgradeCatalogue& upgrades_;
    const GameCatalogue& game_;
    SaveHook onSave_;
    PlayerData record_;
    SaveStore store_;
    // The document of the frame's last change, until the frame's end writes it.
    std::optional<std::string> unsaved_;
};

}  // namespace game
