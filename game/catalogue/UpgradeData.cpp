/*
 * Keeps an upgrade's switch in the player data's saved entry, found by the kind in the record's
 * current state. Init builds a new state from the designer's template and copies the saved switch
 * into it. SetbEQUIPED writes the saved entry, and does nothing when there is none.
 */
#include "game/catalogue/UpgradeData.h"

#include "game/catalogue/RecordState.h"
#include "game/progress/TheDataManager.h"

namespace game {
namespace {

UpgradeData::Updata* SavedEntry(TheEnumManager::KIND_OF_UPGRADE upgrade) {
    TheDataManager* manager = TheDataManager::Instance.Get();
    return manager ? manager->THE_DATA_PLAYER().GetUpgarde(upgrade) : nullptr;
}

}  // namespace

UpgradeData::Updata& UpgradeData::DATA() {
    return LiveState(m_Data, ORIGINAL_DATA);
}

// Until Init or SetDATA has supplied a state, this form reads the template and creates nothing.
const UpgradeData::Updata& UpgradeData::DATA() const {
    return m_Data ? *m_Data : ORIGINAL_DATA;
}

bool UpgradeData::bEQUIPED() const {
    const Updata* saved = SavedEntry(DATA().eUpgrade);
    return saved && saved->bEquiped;
}

void UpgradeData::SetbEQUIPED(bool value) {
    if (Updata* saved = SavedEntry(DATA().eUpgrade)) saved->bEquiped = value;
}

void UpgradeData::Init() {
    auto fresh = std::make_shared<Updata>(ORIGINAL_DATA);
    if (TheDataManager* manager = TheDataManager::Instance.Get()) {
        auto bound = BindState(manager->THE_DATA_PLAYER().LIST_UPGRADE, fresh, &Updata::eUpgrade);
        // The record keeps its own state object and takes only the saved switch.
        fresh->bEquiped = bound->bEquiped;
    }
    m_Data = fresh;
}

}  // namespace game
