#include "game/battle/defense/DefenseLine.h"

#include <string>

#include "engine/core/World.h"
#include "engine/resources/Resources.h"
#include "game/battle/BattleController.h"
#include "game/battle/BattlePools.h"
#include "game/battle/defense/DefenseLook.h"
#include "game/battle/player/Soldier.h"
#include "game/catalogue/ArmoryCatalogue.h"
#include "game/catalogue/SingleFloat.h"
#include "game/foundation/EnumNames.h"

namespace game {
namespace {

std::string Whole(float value) {
    return std::to_string(TruncateToInt(value));
}

void CopyTemplate(const std::string& path) {
    if (const engine::Prefab* prefab = engine::Resources::LoadPrefab(path)) {
        engine::Instantiate(*prefab);
    }
}

// The look of a piece: on its own object, or, for the piece that is part of the battlefield,
// on the battlefield's object of that name.
engine::Ref<DefenseLook> LookOf(const DefenseLine::Piece& unit) {
    engine::GameObject* object = unit.objDefense.Get();
    if (!object) object = engine::GameObject::Find(EnumName(unit._defense));
    return object ? object->GetComponentInChildren<DefenseLook>() : nullptr;
}

}  // namespace

void DefenseLine::Init() {
    ArmoryCatalogue* catalogue = ArmoryCatalogue::Instance.Get();
    if (catalogue) {
        for (DefenseData& record : catalogue->LIST_DEFENSE) {
            const DefenseData::Saved& state = record.State();
            if (!state.bEquipped) continue;
            Piece unit;
            unit._defense = state.eDefense;
            unit.fDefenseValue = static_cast<float>(record.GetDefense(state.eLevel));
            unit.fDefenseMax = unit.fDefenseValue;
            if (!state.bDefault) {
                if (const engine::Prefab* prefab = engine::Resources::LoadPrefab(record.objPrefab)) {
                    unit.objDefense = &engine::Instantiate(*prefab);
                }
            }
            unit.look = LookOf(unit);
            LIST_DEFENSE.push_back(unit);
        }
    }
    iTotalDefenseUnit = static_cast<int>(LIST_DEFENSE.size());
    fTotalDefense = GetCurrentDefense();
    ShowBar();
    ShowLooks();
}

void DefenseLine::HandleZombieAttack(float _damage) {
    if (Soldier* soldier = Soldier::Instance.Get()) soldier->DEFENSE_MANAGER.Reduce(_damage);
}

void DefenseLine::Reduce(float _damage) {
    float d = _damage;
    for (Piece& unit : LIST_DEFENSE) {
        if (d <= unit.fDefenseValue) {
            unit.fDefenseValue -= d;
            d = 0.0f;
        } else if (unit.fDefenseValue > 0.0f) {
            d -= unit.fDefenseValue;
            unit.fDefenseValue = 0.0f;
        }
    }
    fCurrentDefense = GetCurrentDefense();
    if (fCurrentDefense <= 0.0f) {
        fCurrentDefense = 0.0f;
        if (BattleController* battle = BattleController::Instance.Get()) {
            battle->SetGameStatus(BattleController::GAME_STATUS::gameover);
        }
    }
    ShowBar();
    ShowLooks();
    LightFires(GetFactorDefense());
}

float DefenseLine::GetCurrentDefense() {
    float sum = 0.0f;
    for (const Piece& unit : LIST_DEFENSE)
        sum += unit.fDefenseValue;
    fCurrentDefense = sum;
    return sum;
}

float DefenseLine::GetFactorDefense() const {
    // A line without pieces has nothing left to share out.
    return fTotalDefense > 0.0f ? fCurrentDefense / fTotalDefense : 0.0f;
}

DefenseLine::Piece* DefenseLine::GetDefense(DEFENSE _defense) {
    for (Piece& unit : LIST_DEFENSE) {
        if (unit._defense == _defense) return &unit;
    }
    return nullptr;
}

void DefenseLine::ShowBar() const {
    if (BattleController* battle = BattleController::Instance.Get()) {
        battle->ShowHpBar(GetFactorDefense(), Whole(fCurrentDefense) + "/" + Whole(fTotalDefense));
    }
}

void DefenseLine::ShowLooks() const {
    for (const Piece& unit : LIST_DEFENSE) {
        DefenseLook* look = unit.look.Get();
        if (look && unit.fDefenseMax > 0.0f) look->ShowShare(unit.fDefenseValue / unit.fDefenseMax);
    }
}

void DefenseLine::LightFires(float share) {
    BattlePools* pools = BattlePools::Instance.Get();
    if (!pools || fTotalDefense <= 0.0f) return;
    if (share < kFireStage1 && iIndexOfFireOfHome == 1) {
        CopyTemplate(pools->prefabFireOfHome_level1);
        iIndexOfFireOfHome = 2;
    }
    if (share < kFireStage2 && iIndexOfFireOfHome == 2) {
        CopyTemplate(pools->prefabFireOfHome_level2);
        iIndexOfFireOfHome = 3;
    }
    if (share < kFireStage3 && iIndexOfFireOfHome == 3) {
        CopyTemplate(pools->prefabFireOfHome_level3);
        iIndexOfFireOfHome = 4;
    }
}

}  // namespace game
