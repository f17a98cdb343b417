/*
 * Works out a defence piece's hit points and derives its upgrade price from them. The growth table
 * supplies the step per level and the two upgrades for the kind; the saved state supplies the
 * kind. Unlocking and binding go through the shared record helpers, and the price factors arrive
 * only with Bind.
 */
#include "game/catalogue/DefenseData.h"

#include "game/catalogue/RecordState.h"
#include "game/catalogue/SingleFloat.h"

namespace game {
namespace {

using UPGRADE = Kinds::KIND_OF_UPGRADE;

constexpr float kDefense15 = 1.15f;
constexpr float kDefense25 = 1.25f;

// How a defence kind grows per level and which upgrades raise it.
struct Growth {
    int perLevel;
    UPGRADE by15;
    UPGRADE by25;
};

std::optional<Growth> GrowthOf(Kinds::DEFENSE defense) {
    switch (defense) {
        case Kinds::DEFENSE::home:
            return Growth{20, UPGRADE::home_defense15, UPGRADE::home_defense25};
        case Kinds::DEFENSE::metal:
            return Growth{35, UPGRADE::metal_defense15, UPGRADE::metal_defense25};
        case Kinds::DEFENSE::thorn:
            return Growth{30, UPGRADE::thorn_defense15, UPGRADE::thorn_defense25};
    }
    // A value outside the three kinds ends here, and GetDefense then answers 0.
    return std::nullopt;
}

}  // namespace

DefenseData::Saved& DefenseData::State() {
    return LiveState(state_, ORIGINAL_DATA);
}

const DefenseData::Saved& DefenseData::State() const {
    // A const record cannot create its state, so an unbound one reads the designer's defaults
    // directly.
    return state_ ? *state_ : ORIGINAL_DATA;
}

std::optional<Kinds::REWARD> DefenseData::UnlockReward(DEFENSE defense) {
    switch (defense) {
        case DEFENSE::metal:
            return Kinds::REWARD::unlock_defense_metal;
        case DEFENSE::thorn:
            return Kinds::REWARD::unlock_defense_thorn;
        case DEFENSE::home:
            break;
    }
    return std::nullopt;
}

bool DefenseData::Unlock() {
    return UnlockRecord(*this);
}

int DefenseData::GetDefense(ITEM_LEVEL level) const {
    std::optional<Growth> growth = GrowthOf(State().eDefense);
    if (!growth) return 0;
    // The two factors multiply and the fraction is dropped only at the end. With a base of 100,
    // metal at enum value 2 starts at 100 + 35 * 2 = 170; the first upgrade makes it 195.5, both
    // make it 244.375, returned as 244.
    float value = Single(iBaseDefense + growth->perLevel * EnumValue(level));
    if (upgrades_.IsOn(growth->by15)) value *= kDefense15;
    if (upgrades_.IsOn(growth->by25)) value *= kDefense25;
    return TruncateToInt(value);
}

int DefenseData::GetPriceToUpgrade(ITEM_LEVEL level) const {
    if (level == ITEM_LEVEL::level_7) return 0;
    float unit = prices_ ? prices_->fUnitPriceGem_Defense : 0.0f;
    // Switching on a hit point upgrade raises this price too: at a factor of 0.5, 170 points cost
    // 85 and 244 cost 122.
    return TruncateToInt(unit * Single(GetDefense(level)));
}

bool DefenseData::UnlockWithLevels(int levelsWon) {
    return UnlockRecordWithLevels(*this, levelsWon);
}

void DefenseData::Bind(std::vector<std::shared_ptr<Saved>>& saved, const PriceUnitConfig& prices) {
    state_ = BindState(saved, std::make_shared<Saved>(ORIGINAL_DATA), &Saved::eDefense);
    // Only the address is kept, so the price factors must outlive this record.
    prices_ = &prices;
}

}  // namespace game
