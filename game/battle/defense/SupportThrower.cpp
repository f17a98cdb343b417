/*
 * Carries a support from the button press through aiming to the throw, or back into the stock. Use
 * takes it and BeginAim switches the input mode; Update follows the finger and, on release, starts
 * the Throw routine. taken_ holds the support that is paid for but not yet thrown, and whatever
 * ends an aim early goes through GiveBack. throwing_ keeps a second throw from starting while one
 * runs.
 */
#include "game/battle/defense/SupportThrower.h"

#include "engine/input/Input.h"
#include "game/battle/BattleContext.h"
#include "game/battle/BattlePools.h"
#include "game/battle/BattleRules.h"
#include "game/battle/defense/ThrownSupport.h"
#include "game/battle/player/Soldier.h"
#include "game/catalogue/ArmoryCatalogue.h"
#include "game/catalogue/SupportData.h"
#include "game/progress/PlayerProgress.h"

namespace game {
namespace {

using INPUT_TYPE = BattleRules::INPUT_TYPE;
using POOL = Kinds::POOLING_OBJECT;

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
    // Reached by the big bomb, whose case breaks out of the switch; the return here also gives the
    // function a result on every path.
    return POOL::support_bigbom;
}

}  // namespace

SupportThrower::SupportThrower(BattleContext& battle, engine::Ref<engine::GameObject> marker)
    : battle_(battle.shared_from_this()), marker_(std::move(marker)) {}

void SupportThrower::Awake() {
    buttons_.Init(battle_->services().armory());
    ParkMarker();
    camera_ = engine::Camera::main();
}

void SupportThrower::OnDisable() {
    // The battle closing wrote the save before this support came back: write it again, or
    // the support stays lost if the game ends before the next save.
    if (!GiveBack()) return;
    battle_->services().progress().ProgressChanged();
}

void SupportThrower::Update() {
    BattleRules& rules = battle_->rules();
    const bool aiming = rules.inputMode() == INPUT_TYPE::using_support;
    // A gesture that began on the head-up display (the support button itself) is not an aim.
    const bool onField = !engine::Input::IsFingerOverUi();
    // Runs while the finger is down, so aim_ keeps the last point on the field and the release
    // below needs no position of its own.
    if (engine::Input::GetFinger() && onField && aiming) {
        engine::Camera* camera = camera_ ? camera_.Get() : engine::Camera::main();
        if (camera) aim_ = camera->ScreenToWorld(engine::Input::fingerPosition()).xy();
        if (engine::GameObject* marker = marker_.Get()) {
            marker->transform().SetPosition({aim_.x, aim_.y, 0.0f});
        }
        ScaleMarker(kMarkerAiming);
    }
    if (aiming && engine::Input::GetFingerUp() && onField) {
        rules.SetInputMode(INPUT_TYPE::shooting);
        ScaleMarker(kMarkerReleased);
        // The routine already running keeps its own kind, so the support just aimed returns to the
        // stock.
        if (throwing_) {
            GiveBack();
        } else {
            // From here the support counts as spent; clearing taken_ first keeps a later GiveBack
            // from refunding it.
            taken_.reset();
            StartRoutine(Throw(aimed_));
        }
    }
}

void SupportThrower::Use(SUPPORT kind) {
    SupportButtons::Slot* slot = buttons_.SlotOf(kind);
    if (slot && slot->Take()) BeginAim(kind);
}

void SupportThrower::BeginAim(SUPPORT kind) {
    // Returns a support still being aimed before taken_ is overwritten. With 3 in stock, one press
    // leaves 2; pressing the same button again goes to 1 and back to 2.
    GiveBack();
    taken_ = kind;
    battle_->rules().SetInputMode(INPUT_TYPE::using_support);
    aimed_ = kind;
}

// throwing_ stays set through both waits, so a release during either one does not start another
// throw.
engine::Routine SupportThrower::Throw(SUPPORT kind) {
    throwing_ = true;
    battle_->soldier().Throw(kind);
    co_await engine::WaitForSeconds{kWait};

    engine::Vec2 from = kThrowFrom;
    if (kind == SUPPORT::big_bomb) {
        // The bomb starts straight above its target: an aim at x = 3 gives a start at x = 3 and
        // height kBombFrom.
        from = {aim_.x, kBombFrom};
        battle_->sounds().Play(BattleSounds::SOUND::sfx_throw_big_bomb);
    }
    if (engine::GameObject* item = battle_->pools().Take(PoolOf(kind))) {
        item->transform().SetPosition({from.x, from.y, item->transform().position().z});
        // The flight gets its start and target before the object is activated.
        if (auto* flight = item->GetComponent<ThrownSupport>()) flight->Throw(from, aim_);
        item->SetActive(true);
    }
    co_await engine::WaitForSeconds{kWait};

    // The end of a throw ends any aim: a support chosen meanwhile goes back.
    BattleRules& rules = battle_->rules();
    if (rules.inputMode() == INPUT_TYPE::using_support) GiveBack();
    rules.SetInputMode(INPUT_TYPE::shooting);
    ParkMarker();
    throwing_ = false;
}

void SupportThrower::ParkMarker() {
    if (engine::GameObject* marker = marker_.Get()) {
        marker->transform().SetPosition(BattlePools::kParking);
    }
}

void SupportThrower::ScaleMarker(float scale) {
    if (engine::GameObject* marker = marker_.Get()) {
        marker->transform().SetLocalScale({scale, scale});
    }
}

// True means the stock really went up, which OnDisable uses to decide whether a new save is
// needed.
bool SupportThrower::GiveBack() {
    if (!taken_) return false;
    SUPPORT kind = *taken_;
    // Cleared before the checks below, so one support can't be returned twice.
    taken_.reset();
    // The stock is the catalogue's; when the game closes the catalogue may already be gone.
    if (battle_->closing()) return false;
    SupportData* record = battle_->services().armory().GetSupport(kind);
    if (!record) return false;
    ++record->State().iCurrentValue;
    if (SupportButtons::Slot* slot = buttons_.SlotOf(kind)) slot->ShowStock();
    return true;
}

}  // namespace game
