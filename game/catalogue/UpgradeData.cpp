#include "game/catalogue/UpgradeData.h"

#include "game/catalogue/RecordState.h"
#include "game/progress/PlayerProgress.h"

namespace game {
namespace {

UpgradeData::Saved* SavedEntry(Kinds::KIND_OF_UPGRADE upgrade) {
    PlayerProgress* manager = PlayerProgress::Instance.Get();
    return manager ? manager->Record().GetUpgrade(upgrade) : nullptr;
}

}  // namespace

UpgradeData::Saved& UpgradeData::State() {
    return LiveState(m_Data, ORIGINAL_DATA);
}

const UpgradeData::Saved& UpgradeData::State() const {
    return m_Data ? *m_Data : ORIGINAL_DATA;
}

bool UpgradeData::IsOn() const {
    const Saved* saved = SavedEntry(State().eUpgrade);
    return saved && saved->bEquipped;
}

void UpgradeData::SetOn(bool value) {
    if (Saved* saved = SavedEntry(State().eUpgrade)) saved->bEquipped = value;
}

void UpgradeData::Init() {
    auto fresh = std::make_shared<Saved>(ORIGINAL_DATA);
    if (PlayerProgress* manager = PlayerProgress::Instance.Get()) {
        auto bound = BindState(manager->Record().LIST_UPGRADE, fresh, &Saved::eUpgrade);
        // The record keeps its own state object and takes only the saved switch.
        fresh->bEquipped = bound->bEquipped;
    }
    m_Data = fresh;
}

}  // namespace game
