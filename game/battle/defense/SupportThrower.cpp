#include "game/battle/defense/SupportThrower.h"

#include "engine/input/Input.h"
#include "game/battle/BattleController.h"
#include "game/battle/BattlePools.h"
#include "game/battle/BattleSounds.h"
#include "game/battle/defense/ThrownSupport.h"
#include "game/battle/player/Soldier.h"
#include "game/catalogue/ArmoryCatalogue.h"
#include "game/catalogue/SupportData.h"
#include "game/progress/PlayerProgress.h"

namespace game {
namespace {

using INPUT_TYPE = BattleController::INPUT_TYPE;
using POOL = Kinds::POOLING_OBJECT;

bool Aiming(const BattleController* battle) {
    return battle && battle->eInputType == INPUT_TYPE::using_support;
}

void SetInput(INPUT_TYPE input) {
    if (BattleController* battle = BattleController::Instance.Get()) battle->eInputType = input;
}

POOL PoolOf(Kinds::SUPPORT support) {
    switch (support) {
        case Kinds::SUPPORT::grenade:
            return POOL::support_grenade;
        case Kinds::SUPPORT::freeze:
            return POOL::support_freeze;
        case Kinds::SUPPORT::poison:
            return POOL::support_poison;
        case Kinds::SUPPORT::big_bomb:
            break;
    }
    return POOL::support_bigbom;
}

}  // namespace

engine::Ref<SupportThrower> SupportThrower::Instance;

void SupportThrower::Awake() {
    if (!Instance) Instance = this;
    SUPPORT_UI.Init();
    ParkMarker();
    m_MainCamera = engine::Camera::main();
}

void SupportThrower::OnDisable() {
    // The battle closing wrote the save before this support came back: write it again, or
    // the support stays lost if the game ends before the next save.
    if (!GiveBack()) return;
    if (PlayerProgress* data = PlayerProgress::Instance.Get()) data->ProgressChanged();
}

void SupportThrower::Update() {
    BattleController* battle = BattleController::Instance.Get();
    // A gesture that began on the head-up display (the support button itself) is not an aim.
    const bool onField = !engine::Input::IsFingerOverUi();
    if (engine::Input::GetFinger() && onField && Aiming(battle)) {
        engine::Camera* camera = m_MainCamera ? m_MainCamera.Get() : engine::Camera::main();
        if (camera) vInputOfPlayer = camera->ScreenToWorld(engine::Input::fingerPosition()).xy();
        if (engine::GameObject* marker = m_tranOfPointOfSupport.Get()) {
            marker->transform().SetPosition({vInputOfPlayer.x, vInputOfPlayer.y, 0.0f});
        }
        ScaleMarker(kMarkerAiming);
    }
    if (Aiming(battle) && engine::Input::GetFingerUp() && onField) {
        battle->eInputType = INPUT_TYPE::shooting;
        ScaleMarker(kMarkerReleased);
        if (bSupporting) {
            GiveBack();
        } else {
            taken_.reset();
            StartRoutine(IeStartSupport(eCurrentSupport));
        }
    }
}

void SupportThrower::UseSupport_Grenade() {
    Use(SUPPORT::grenade);
}

void SupportThrower::UseSupport_Freeze() {
    Use(SUPPORT::freeze);
}

void SupportThrower::UseSupport_Poison() {
    Use(SUPPORT::poison);
}

void SupportThrower::UseSupport_Bigbomb() {
    Use(SUPPORT::big_bomb);
}

void SupportThrower::BeginAim(SUPPORT _support) {
    GiveBack();
    taken_ = _support;
    SetInput(INPUT_TYPE::using_support);
    eCurrentSupport = _support;
}

engine::Routine SupportThrower::IeStartSupport(SUPPORT _support) {
    bSupporting = true;
    if (Soldier* soldier = MAIN_SOLDIER.Get()) soldier->PlayerAnimationThrow(_support);
    co_await engine::WaitForSeconds{kWait};

    if (_support == SUPPORT::big_bomb) {
        vStartPosOfItem = {vInputOfPlayer.x, kBombFrom};
        BattleSounds::PlaySound(BattleSounds::SOUND::sfx_throw_big_bomb);
    } else {
        vStartPosOfItem = kThrowFrom;
    }
    if (engine::GameObject* item = BattlePools::Take(PoolOf(_support))) {
        item->transform().SetPosition(
            {vStartPosOfItem.x, vStartPosOfItem.y, item->transform().position().z});
        if (auto* flight = item->GetComponent<ThrownSupport>()) {
            flight->SetMove(vStartPosOfItem, vInputOfPlayer);
        }
        item->SetActive(true);
    }
    co_await engine::WaitForSeconds{kWait};

    // The end of a throw ends any aim: a support chosen meanwhile goes back.
    if (Aiming(BattleController::Instance.Get())) GiveBack();
    SetInput(INPUT_TYPE::shooting);
    ParkMarker();
    bSupporting = false;
}

void SupportThrower::Use(SUPPORT support) {
    if (SupportButtons::Slot* unit = SUPPORT_UI.GetSupportUI(support)) unit->Use();
}

void SupportThrower::ParkMarker() {
    if (engine::GameObject* marker = m_tranOfPointOfSupport.Get()) {
        marker->transform().SetPosition(BattlePools::kParking);
    }
}

void SupportThrower::ScaleMarker(float scale) {
    if (engine::GameObject* marker = m_tranOfPointOfSupport.Get()) {
        marker->transform().SetLocalScale({scale, scale});
    }
}

bool SupportThrower::GiveBack() {
    if (!taken_) return false;
    SUPPORT support = *taken_;
    taken_.reset();
    // The stock is the catalogue's; when the game closes the catalogue may already be gone.
    ArmoryCatalogue* catalogue = ArmoryCatalogue::Instance.Get();
    SupportData* record = catalogue ? catalogue->GetSupport(support) : nullptr;
    if (!record) return false;
    ++record->State().iCurrentValue;
    if (SupportButtons::Slot* unit = SUPPORT_UI.GetSupportUI(support)) unit->SetStatusUI();
    return true;
}

}  // namespace game
