#include "game/catalogue/SupportData.h"

#include "game/catalogue/RecordState.h"
#include "game/catalogue/SingleFloat.h"
#include "game/catalogue/UpgradeCatalogue.h"
#include "game/progress/PlayerProgress.h"

namespace game {
namespace {

using UPGRADE = Kinds::KIND_OF_UPGRADE;

float Raised(float value, UPGRADE upgrade, float factor) {
    return UpgradeCatalogue::IsOn(upgrade) ? value * factor : value;
}

int Raised(int value, UPGRADE upgrade, float factor) {
    return UpgradeCatalogue::IsOn(upgrade) ? TruncateToInt(Single(value) * factor) : value;
}

}  // namespace

SupportData::Saved& SupportData::State() {
    return LiveState(m_data, ORIGINAL_DATA);
}

const SupportData::Saved& SupportData::State() const {
    return m_data ? *m_data : ORIGINAL_DATA;
}

void SupportData::Init() {
    auto fresh = std::make_shared<Saved>(ORIGINAL_DATA);
    if (PlayerProgress* manager = PlayerProgress::Instance.Get()) {
        fresh = BindState(manager->Record().LIST_SUPPORT, fresh, &Saved::eSupport);
    }
    m_data = fresh;
}

float SupportData::GetTime() const {
    switch (State().eSupport) {
        case SUPPORT::freeze:
            return Raised(fEffectTime, UPGRADE::freeze_time50, 1.5f);
        case SUPPORT::poison:
            return Raised(fEffectTime, UPGRADE::poision_time25, 1.25f);
        case SUPPORT::grenade:
        case SUPPORT::big_bomb:
            break;
    }
    return fEffectTime;
}

float SupportData::GetRange() const {
    switch (State().eSupport) {
        case SUPPORT::grenade:
            return Raised(fRange, UPGRADE::grenade_range25, 1.25f);
        case SUPPORT::freeze:
            return Raised(fRange, UPGRADE::freeze_range25, 1.25f);
        case SUPPORT::poison:
            return Raised(fRange, UPGRADE::posion_range25, 1.25f);
        case SUPPORT::big_bomb:
            break;
    }
    return fRange;
}

int SupportData::GetDamage() const {
    switch (State().eSupport) {
        case SUPPORT::grenade:
            return Raised(iDamage, UPGRADE::grenade_damage25, 1.25f);
        case SUPPORT::poison:
            return Raised(iDamage, UPGRADE::posion_damage50, 1.5f);
        case SUPPORT::big_bomb:
            return Raised(iDamage, UPGRADE::bigbom_damage25, 1.25f);
        case SUPPORT::freeze:
            break;
    }
    return iDamage;
}

}  // namespace game
