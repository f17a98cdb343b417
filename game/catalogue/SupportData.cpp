/*
 * Works out a support's effect time, range and damage from the designer values and the upgrades
 * switched on. The live state supplies the kind, the kind picks the matching upgrade, and Raised
 * applies its factor. The designer fields are not changed, so repeated calls do not compound the
 * bonus.
 */
#include "game/catalogue/SupportData.h"

#include "game/catalogue/RecordState.h"
#include "game/catalogue/SingleFloat.h"

namespace game {
namespace {

using UPGRADE = Kinds::KIND_OF_UPGRADE;

float Raised(const UpgradeBinding& upgrades, float value, UPGRADE upgrade, float factor) {
    return upgrades.IsOn(upgrade) ? value * factor : value;
}

// The whole-number form multiplies in single precision and drops the fraction: 50 with a factor of
// 1.25 is 62.5 and gives 62.
int Raised(const UpgradeBinding& upgrades, int value, UPGRADE upgrade, float factor) {
    return upgrades.IsOn(upgrade) ? TruncateToInt(Single(value) * factor) : value;
}

}  // namespace

SupportData::Saved& SupportData::State() {
    return LiveState(state_, ORIGINAL_DATA);
}

// A const record cannot create its live state, so before binding it reads the designer default
// directly.
const SupportData::Saved& SupportData::State() const {
    return state_ ? *state_ : ORIGINAL_DATA;
}

// The state is shared with the player's list, so a change to the held count through State() shows
// in the saved entry.
void SupportData::Bind(std::vector<std::shared_ptr<Saved>>& saved) {
    state_ = BindState(saved, std::make_shared<Saved>(ORIGINAL_DATA), &Saved::eSupport);
}

float SupportData::GetTime() const {
    switch (State().eSupport) {
        case SUPPORT::freeze:
            return Raised(upgrades_, fEffectTime, UPGRADE::freeze_time50, 1.5f);
        case SUPPORT::poison:
            return Raised(upgrades_, fEffectTime, UPGRADE::poision_time25, 1.25f);
        case SUPPORT::grenade:
        case SUPPORT::big_bomb:
            break;
    }
    // Grenade and big bomb have no time upgrade and keep the designer value.
    return fEffectTime;
}

float SupportData::GetRange() const {
    switch (State().eSupport) {
        case SUPPORT::grenade:
            return Raised(upgrades_, fRange, UPGRADE::grenade_range25, 1.25f);
        case SUPPORT::freeze:
            return Raised(upgrades_, fRange, UPGRADE::freeze_range25, 1.25f);
        case SUPPORT::poison:
            return Raised(upgrades_, fRange, UPGRADE::posion_range25, 1.25f);
        case SUPPORT::big_bomb:
            break;
    }
    return fRange;
}

int SupportData::GetDamage() const {
    switch (State().eSupport) {
        case SUPPORT::grenade:
            return Raised(upgrades_, iDamage, UPGRADE::grenade_damage25, 1.25f);
        case SUPPORT::poison:
            return Raised(upgrades_, iDamage, UPGRADE::posion_damage50, 1.5f);
        case SUPPORT::big_bomb:
            return Raised(upgrades_, iDamage, UPGRADE::bigbom_damage25, 1.25f);
        case SUPPORT::freeze:
            break;
    }
    return iDamage;
}

}  // namespace game
