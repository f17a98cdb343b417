/*
 * Turns finger input into throws by way of two pieces of state: the battle's eInputType, which
 * says whether a gesture aims or shoots, and taken_, which holds a support paid for but not yet
 * thrown. BeginAim sets both; Update moves the target point and, on release, either starts the
 * IeStartSupport routine or refunds through GiveBack. The routine spans several frames with
 * bSupporting set, so Update and BeginAim can run between its steps.
 */
#include "game/battle/defense/TheSupportManager.h"

#include "engine/input/Input.h"
#include "game/battle/BattleSounds.h"
#include "game/battle/MainCode_Gameplay.h"
#include "game/battle/TheObjectPoolingManager.h"
#include "game/battle/defense/ItemOfSupport.h"
#include "game/battle/player/Soldier.h"
#include "game/catalogue/SupportData.h"
#include "game/catalogue/TheWeaponManager.h"
#include "game/progress/TheDataManager.h"

namespace game {
namespace {

using INPUT_TYPE = MainCode_Gameplay::INPUT_TYPE;
using POOL = TheEnumManager::POOLING_OBJECT;

bool Aiming(const MainCode_Gameplay* battle) {
    return battle && battle->eInputType == INPUT_TYPE::using_support;
}

void SetInput(INPUT_TYPE input) {
    if (MainCode_Gameplay* battle = MainCode_Gameplay::Instance.Get()) battle->eInputType = input;
}

POOL PoolOf(TheEnumManager::SUPPORT support) {
    switch (support) {
        case TheEnumManager::SUPPORT::grenade:
            return POOL::support_grenade;
        case TheEnumManager::SUPPORT::freeze:
            return POOL::support_freeze;
        case TheEnumManager::SUPPORT::poison:
            return POOL::support_poison;
        case TheEnumManager::SUPPORT::big_bomb:
            break;
    }
    // big_bomb leaves the switch to arrive here, which also gives the function a result for a
    // value outside the enum.
    return POOL::support_bigbom;
}

}  // namespace

engine::Ref<TheSupportManager> TheSupportManager::Instance;

void TheSupportManager::Awake() {
    if (!Instance) Instance = this;
    SUPPORT_UI.Init();
    ParkMarker();
    m_MainCamera = engine::Camera::main();
}

void TheSupportManager::OnDisable() {
    // The battle closing wrote the save before this support came back: write it again, or
    // the support stays lost if the game ends before the next save.
    if (!GiveBack()) return;
    if (TheDataManager* data = TheDataManager::Instance.Get()) data->SaveDataPlayer();
}

void TheSupportManager::Update() {
    MainCode_Gameplay* battle = MainCode_Gameplay::Instance.Get();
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
    // A release that counts as over the display leaves the mode and taken_ as they are, so letting
    // go of the support button throws nothing and the aim waits for a touch on the field.
    if (Aiming(battle) && engine::Input::GetFingerUp() && onField) {
        battle->eInputType = INPUT_TYPE::shooting;
        ScaleMarker(kMarkerReleased);
        if (bSupporting) {
            GiveBack();
        } else {
            // From here the support counts as thrown. It must be cleared before the routine runs,
            // or a new BeginAim or the battle closing during the throw would refund an item that
            // still flies.
            taken_.reset();
            StartRoutine(IeStartSupport(eCurrentSupport));
        }
    }
}

void TheSupportManager::UseSupport_Grenade() {
    Use(SUPPORT::grenade);
}

void TheSupportManager::UseSupport_Freeze() {
    Use(SUPPORT::freeze);
}

void TheSupportManager::UseSupport_Poison() {
    Use(SUPPORT::poison);
}

void TheSupportManager::UseSupport_Bigbomb() {
    Use(SUPPORT::big_bomb);
}

void TheSupportManager::BeginAim(SUPPORT _support) {
    // The refund has to come before taken_ is overwritten, or the support aimed until now would be
    // lost from the stock. With nothing being aimed it does nothing.
    GiveBack();
    taken_ = _support;
    SetInput(INPUT_TYPE::using_support);
    eCurrentSupport = _support;
}

// The two pauses add up to 0.05 + 0.05 = 0.1 seconds. The kind travels as a parameter because a
// button pressed during a pause changes eCurrentSupport.
engine::Routine TheSupportManager::IeStartSupport(SUPPORT _support) {
    bSupporting = true;
    if (Soldier* soldier = MAIN_SOLDIER.Get()) soldier->PlayerAnimationThrow(_support);
    co_await engine::WaitForSeconds{kWait};

    if (_support == SUPPORT::big_bomb) {
        vStartPosOfItem = {vInputOfPlayer.x, kBombFrom};
        BattleSounds::PlaySound(BattleSounds::SOUND::sfx_throw_big_bomb);
    } else {
        vStartPosOfItem = kThrowFrom;
    }
    if (engine::GameObject* item = TheObjectPoolingManager::Take(PoolOf(_support))) {
        // Start point and path are set before the item is switched on, so it does not appear where
        // its last flight ended. Its own z is kept, as the throw is planned in two dimensions.
        item->transform().SetPosition(
            {vStartPosOfItem.x, vStartPosOfItem.y, item->transform().position().z});
        if (auto* flight = item->GetComponent<ItemOfSupport>()) {
            flight->SetMove(vStartPosOfItem, vInputOfPlayer);
        }
        item->SetActive(true);
    }
    co_await engine::WaitForSeconds{kWait};

    // The end of a throw ends any aim: a support chosen meanwhile goes back.
    if (Aiming(MainCode_Gameplay::Instance.Get())) GiveBack();
    // The release already set this mode, but a button pressed during the pauses may have switched
    // back to aiming.
    SetInput(INPUT_TYPE::shooting);
    ParkMarker();
    bSupporting = false;
}

void TheSupportManager::Use(SUPPORT support) {
    if (SupportUI::Unit* unit = SUPPORT_UI.GetSupportUI(support)) unit->Use();
}

void TheSupportManager::ParkMarker() {
    if (engine::GameObject* marker = m_tranOfPointOfSupport.Get()) {
        marker->transform().SetPosition(TheObjectPoolingManager::kParking);
    }
}

void TheSupportManager::ScaleMarker(float scale) {
    if (engine::GameObject* marker = m_tranOfPointOfSupport.Get()) {
        marker->transform().SetLocalScale({scale, scale});
    }
}

bool TheSupportManager::GiveBack() {
    if (!taken_) return false;
    SUPPORT support = *taken_;
    // Cleared before the lookups, so one taken support is refunded at most once. If the record
    // cannot be found the result is false, and OnDisable then skips the save because no stock
    // changed.
    taken_.reset();
    // The stock is the catalogue's; when the game closes the catalogue may already be gone.
    TheWeaponManager* catalogue = TheWeaponManager::Instance.Get();
    SupportData* record = catalogue ? catalogue->GetSupport(support) : nullptr;
    if (!record) return false;
    ++record->DATA().iCurrentValue;
    if (SupportUI::Unit* unit = SUPPORT_UI.GetSupportUI(support)) unit->SetStatusUI();
    return true;
}

}  // namespace game
