/*
 * Holds the rules of one defence piece: its hit points, upgrade price, unlocking and the binding
 * of its saved state. Init makes a state from the designer's record and ties it to the player's
 * list, and the other methods then read the kind and flags through DATA. Hit points are the base
 * for the price, so a change to GetDefense moves the prices as well.
 */
#include "game/catalogue/DefenseData.h"

#include "game/catalogue/RecordState.h"
#include "game/catalogue/SingleFloat.h"
#include "game/catalogue/TheUpgradeManager.h"
#include "game/progress/TheDataManager.h"

namespace game {
namespace {

using UPGRADE = TheEnumManager::KIND_OF_UPGRADE;

constexpr float kDefense15 = 1.15f;
constexpr float kDefense25 = 1.25f;

// How a defence kind grows per level and which upgrades raise it.
struct Growth {
    int perLevel;
    UPGRADE by15;
    UPGRADE by25;
};

std::optional<Growth> GrowthOf(TheEnumManager::DEFENSE defense) {
    switch (defense) {
        case TheEnumManager::DEFENSE::home:
            return Growth{20, UPGRADE::home_defense15, UPGRADE::home_defense25};
        case TheEnumManager::DEFENSE::metal:
            return Growth{35, UPGRADE::metal_defense15, UPGRADE::metal_defense25};
        case TheEnumManager::DEFENSE::thorn:
            return Growth{30, UPGRADE::thorn_defense15, UPGRADE::thorn_defense25};
    }
    // Reached only by a value outside the three kinds; GetDefense then answers 0.
    return std::nullopt;
}

}  // namespace

DefenseData::DeData& DefenseData::DATA() {
    return LiveState(m_Data, ORIGINAL_DATA);
}

const DefenseData::DeData& DefenseData::DATA() const {
    // Reading through a const record creates no state: until one is bound, the designer's values
    // answer.
    return m_Data ? *m_Data : ORIGINAL_DATA;
}

std::optional<TheEnumManager::REWARD> DefenseData::UnlockReward(DEFENSE defense) {
    switch (defense) {
        case DEFENSE::metal:
            return TheEnumManager::REWARD::unlock_defense_metal;
        case DEFENSE::thorn:
            return TheEnumManager::REWARD::unlock_defense_thorn;
        case DEFENSE::home:
            break;
    }
    return std::nullopt;
}

void DefenseData::SetbUNLOCKED(bool value) {
    DeData& data = DATA();
    // Only the step from locked to unlocked shows the popup, so setting true again is silent.
    // Without a manager or a popup link the unlock is still stored.
    if (!data.bUnlocked && value) {
        TheDataManager* manager = TheDataManager::Instance.Get();
        if (manager && manager->LINKS.showReward) {
            std::optional<TheEnumManager::REWARD> reward = UnlockReward(data.eDefense);
            // A kind without a reward still opens the popup, with a null record.
            manager->LINKS.showReward(reward ? manager->GetReward(*reward) : nullptr);
        }
    }
    data.bUnlocked = value;
}

int DefenseData::GetDefense(ITEM_LEVEL _level) const {
    std::optional<Growth> growth = GrowthOf(DATA().eDefense);
    if (!growth) return 0;
    // Both upgrades multiply, and the fraction is cut once at the end. A home with base 100 at a
    // level of value 2 has 140 points; with both upgrades that becomes 201.25, so 201.
    float value = Single(iBaseDefense + growth->perLevel * EnumValue(_level));
    if (TheUpgradeManager::IsOn(growth->by15)) value *= kDefense15;
    if (TheUpgradeManager::IsOn(growth->by25)) value *= kDefense25;
    return TruncateToInt(value);
}

int DefenseData::GetPriceToUpgrade(ITEM_LEVEL _level) const {
    if (_level == ITEM_LEVEL::level_7) return 0;
    TheDataManager* manager = TheDataManager::Instance.Get();
    float unit = manager ? manager->PRICE_CONFIG.fUnitPriceGem_Defense : 0.0f;
    // The price follows the points of the level passed in, not those of the next one. At 0.5 gems
    // a point, 201 points cost 100; without a manager the price is 0.
    return TruncateToInt(unit * Single(GetDefense(_level)));
}

void DefenseData::CheckUnlockWithLevel() {
    UnlockByLevel(*this);
}

void DefenseData::Init() {
    auto fresh = std::make_shared<DeData>(ORIGINAL_DATA);
    if (TheDataManager* manager = TheDataManager::Instance.Get()) {
        // The player's list is searched by kind, and the state that comes back replaces the fresh
        // one as this record's own. Without a manager the fresh copy stands alone.
        fresh = BindState(manager->THE_DATA_PLAYER().LIST_DEFENSE, fresh, &DeData::eDefense);
    }
    m_Data = fresh;
}

}  // namespace game
