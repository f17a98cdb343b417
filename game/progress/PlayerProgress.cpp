/*
 * Keeps one record in memory and turns it into a document at each reported change, so what
 * SaveChanges writes is the state at the last ProgressChanged, not the state at the moment of
 * writing. Start has to run first: as long as the store has no file, ProgressChanged and OnDestroy
 * do nothing.
 */
#include "game/progress/PlayerProgress.h"

#include "engine/platform/App.h"
#include "game/catalogue/ArmoryCatalogue.h"
#include "game/catalogue/GameCatalogue.h"
#include "game/catalogue/UpgradeCatalogue.h"
#include "game/progress/PlayerDataXml.h"
#include "game/progress/RewardPayment.h"
#include "game/progress/SaveFile.h"

namespace game {

PlayerProgress::PlayerProgress(ArmoryCatalogue& armory, UpgradeCatalogue& upgrades,
                               const GameCatalogue& game, SaveHook onSave)
    : armory_(armory), upgrades_(upgrades), game_(game), onSave_(std::move(onSave)) {}

void PlayerProgress::Start() {
    Begin();
}

void PlayerProgress::OnDestroy() {
    // The pending document is dropped because the whole record is serialized afresh below.
    unsaved_.reset();
    if (store_.file().empty()) return;
    Write(PlayerDataXml::Serialize(record_));
    // The run ends with the player's progress not on disk: that is no success.
    if (store_.failing()) engine::App::Quit(kExitProgressNotKept);
}

void PlayerProgress::ProgressChanged() {
    if (store_.file().empty()) return;
    unsaved_ = PlayerDataXml::Serialize(record_);
}

void PlayerProgress::SaveChanges() {
    if (!unsaved_) return;
    // Taken out and cleared before the write, so a change reported from within the save hook stays
    // pending instead of being erased afterwards.
    std::string document = std::move(*unsaved_);
    unsaved_.reset();
    Write(document);
}

void PlayerProgress::Begin() {
    record_ = PlayerData();
    if (std::optional<PlayerData> saved =
            store_.Open(engine::App::DataFolder() / SaveFile::kFileName)) {
        // This must come before the binding, since the move replaces the lists the catalogues are
        // bound to.
        record_ = std::move(*saved);
    }
    BindCatalogues();
}

void PlayerProgress::StartOver() {
    // Without this the old player's document could still be written after the reset.
    unsaved_.reset();
    store_.Forget();
    Begin();
}

void PlayerProgress::BindCatalogues() {
    armory_.Bind(record_.LIST_WEAPON, record_.LIST_DEFENSE, record_.LIST_SUPPORT);
    ProgressChanged();
    upgrades_.Bind(record_.LIST_UPGRADE);
}

bool PlayerProgress::TakeReward(const RewardData& reward, int victoryGem, bool doubled) {
    const bool paid = RewardPayment::Pay(reward, record_, victoryGem, doubled);
    ProgressChanged();
    return paid;
}

bool PlayerProgress::IsCheckInDue() const {
    return record_.IsReadyToGetCheckIn(engine::App::Today(), CalendarDays());
}

bool PlayerProgress::ClaimCheckIn() {
    // A refused claim queues no save.
    if (!record_.ClaimCheckIn(engine::App::Today(), CalendarDays())) return false;
    ProgressChanged();
    return true;
}

void PlayerProgress::Write(const std::string& document) {
    if (onSave_) onSave_();
    store_.Write(document);
}

int PlayerProgress::CalendarDays() const {
    // The day claimed may run up to the number of the game's rewards; past it none is due.
    return static_cast<int>(game_.LIST_REWARD.size());
}

}  // namespace game
