#include "game/catalogue/UpgradeData.h"

#include "game/catalogue/RecordState.h"
#include "game/progress/PlayerProgress.h"

namespace game {
namespace {

UpgradeData::Saved* SavedEntry(Kinds::KIND_OF_UPGRADE upgrade) {
    PlayerProgress* manager = PlayerProgress::Instance.Get();
    return manager ? manager->THE_DATA_PLAYER().GetUpgrade(upgrade) : nullptr;
}

}  // namespace

UpgradeData::Saved& UpgradeData::DATA() {
    return LiveState(m_Data, ORIGINAL_DATA);
}

const UpgradeData::Saved& UpgradeData::DATA() const {
    return m_Data ? *m_Data : ORIGINAL_DATA;
}

bool UpgradeData::bEQUIPED() const {
    const Saved* saved = SavedEntry(DATA().eUpgrade);
    return saved && saved->bEquiped;
}

void UpgradeData::SetbEQUIPED(bool value) {
    if (Saved* saved = SavedEntry(DATA().eUpgrade)) saved->bEquiped = value;
}

void UpgradeData::Init() {
    auto fresh = std::make_shared<Saved>(ORIGINAL_DATA);
    if (PlayerProgress* manager = PlayerProgress::Instance.Get()) {
        auto bound = BindState(manager->THE_DATA_PLAYER().LIST_UPGRADE, fresh, &Saved::eUpgrade);
        // The record keeps its own state object and takes only the saved switch.
        fresh->bEquiped = bound->bEquiped;
    }
    m_Data = fresh;
}

}  // namespace game
