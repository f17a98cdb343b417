#include "game/catalogue/DefenseData.h"

#include "game/catalogue/RecordState.h"
#include "game/catalogue/SingleFloat.h"
#include "game/catalogue/UpgradeCatalogue.h"
#include "game/progress/PlayerProgress.h"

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
    return std::nullopt;
}

}  // namespace

DefenseData::Saved& DefenseData::State() {
    return LiveState(m_Data, ORIGINAL_DATA);
}

const DefenseData::Saved& DefenseData::State() const {
    return m_Data ? *m_Data : ORIGINAL_DATA;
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

void DefenseData::SetUnlocked(bool value) {
    Saved& data = State();
    if (!data.bUnlocked && value) {
        PlayerProgress* manager = PlayerProgress::Instance.Get();
        if (manager && manager->LINKS.showReward) {
            std::optional<Kinds::REWARD> reward = UnlockReward(data.eDefense);
            manager->LINKS.showReward(reward ? manager->GetReward(*reward) : nullptr);
        }
    }
    data.bUnlocked = value;
}

int DefenseData::GetDefense(ITEM_LEVEL _level) const {
    std::optional<Growth> growth = GrowthOf(State().eDefense);
    if (!growth) return 0;
    float value = Single(iBaseDefense + growth->perLevel * EnumValue(_level));
    if (UpgradeCatalogue::IsOn(growth->by15)) value *= kDefense15;
    if (UpgradeCatalogue::IsOn(growth->by25)) value *= kDefense25;
    return TruncateToInt(value);
}

int DefenseData::GetPriceToUpgrade(ITEM_LEVEL _level) const {
    if (_level == ITEM_LEVEL::level_7) return 0;
    PlayerProgress* manager = PlayerProgress::Instance.Get();
    float unit = manager ? manager->PRICE_CONFIG.fUnitPriceGem_Defense : 0.0f;
    return TruncateToInt(unit * Single(GetDefense(_level)));
}

void DefenseData::CheckUnlockWithLevel() {
    UnlockByLevel(*this);
}

void DefenseData::Init() {
    auto fresh = std::make_shared<Saved>(ORIGINAL_DATA);
    if (PlayerProgress* manager = PlayerProgress::Instance.Get()) {
        fresh = BindState(manager->Record().LIST_DEFENSE, fresh, &Saved::eDefense);
    }
    m_Data = fresh;
}

}  // namespace game
