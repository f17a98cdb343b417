#include "game/catalogue/UpgradeData.h"

#include "game/catalogue/RecordState.h"

namespace game {

UpgradeData::Saved& UpgradeData::State() {
    return LiveState(state_, ORIGINAL_DATA);
}

const UpgradeData::Saved& UpgradeData::State() const {
    return state_ ? *state_ : ORIGINAL_DATA;
}

bool UpgradeData::IsOn() const {
    return saved_ && saved_->bEquipped;
}

void UpgradeData::SetOn(bool value) {
    if (saved_) saved_->bEquipped = value;
}

void UpgradeData::Bind(std::vector<std::shared_ptr<Saved>>& saved) {
    auto fresh = std::make_shared<Saved>(ORIGINAL_DATA);
    saved_ = BindState(saved, fresh, &Saved::eUpgrade);
    // The record keeps its own state object and takes only the saved switch.
    fresh->bEquipped = saved_->bEquipped;
    state_ = fresh;
}

}  // namespace game
