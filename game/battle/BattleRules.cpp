/*
 * Moves a battle between playing, paused and ended, and stops or restarts its time to match. A
 * status change can ask for a popup, and the popup notices arriving through the hub come back as
 * further status changes, so the two paths feed each other. The first end is recorded apart from
 * the status because those later changes overwrite the status. The hub and focus handlers are
 * attached from enabling to disabling.
 */
#include "game/battle/BattleRules.h"

#include <string>

#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/platform/Log.h"
#include "engine/time/Time.h"
#include "game/battle/BattleContext.h"
#include "game/foundation/EventHub.h"
#include "game/progress/PlayerProgress.h"
#include "game/services/BattlePopups.h"
#include "game/services/TimeScale.h"

namespace game {
namespace {

constexpr const char* kLevelTemplate = "Levels/Level_";

}  // namespace

// The context must already be owned by a shared pointer, or shared_from_this throws. The rules
// then hold a share of their own, which keeps the context alive as long as they are.
BattleRules::BattleRules(BattleContext& battle) : battle_(battle.shared_from_this()) {}

void BattleRules::Awake() {
    engine::Time::SetTargetFrameRate(kFrameCap);
    battle_->sounds().RestartMusic();
}

void BattleRules::Start() {
    PlaceBattlefield(battle_->levelNumber());
    SetGameStatus(GAME_STATUS::playing);
}

void BattleRules::Update() {
    if (engine::Input::GetKeyDown(engine::Key::Space)) ToggleFreeze();
}

void BattleRules::OnEnable() {
    EventHub::OnShowPopup.Subscribe(this, &BattleRules::HandlePopupShown);
    EventHub::OnHidePopup.Subscribe(this, &BattleRules::HandlePopupHidden);
    if (engine::InputSystem* input = engine::InputSystem::Current()) {
        input->onFocusChanged.AddListener(this, &BattleRules::HandleFocusChanged);
    }
}

void BattleRules::OnDisable() {
    // Only the progress notice depends on closing(). The handlers are removed either way, in the
    // same pairs that OnEnable added.
    if (!battle_->closing()) battle_->services().progress().ProgressChanged();
    EventHub::OnShowPopup.Unsubscribe(this, &BattleRules::HandlePopupShown);
    EventHub::OnHidePopup.Unsubscribe(this, &BattleRules::HandlePopupHidden);
    if (engine::InputSystem* input = engine::InputSystem::Current()) {
        input->onFocusChanged.RemoveListener(this, &BattleRules::HandleFocusChanged);
    }
}

// ---- the status -----------------------------------------------------------------------

void BattleRules::SetGameStatus(GAME_STATUS status) {
    if (status == status_) return;
    bool ending = status == GAME_STATUS::victory || status == GAME_STATUS::gameover;
    // Comparing with status_ would not be enough: after a victory the popup turns status_ to
    // pause, and hiding it turns it to playing. end_ still holds victory then, so a late gameover
    // is refused here.
    if (ending && end_) return;
    status_ = status;
    switch (status) {
        case GAME_STATUS::victory:
            // Recorded before the hub is told, so a listener that asks for the other end from
            // inside the post is already refused.
            end_ = status;
            engine::Log::Info("VICTORY");
            EventHub::PostGameWin();
            battle_->services().battlePopups().Show(POP_UP::victory, kVictoryPopupDelay);
            break;
        case GAME_STATUS::gameover:
            end_ = status;
            engine::Log::Info("GAME OVER");
            EventHub::PostGameOver();
            battle_->services().battlePopups().Show(POP_UP::gameover, kGameoverPopupDelay);
            break;
        case GAME_STATUS::resume:
            // resume is a request, not a resting state: status_ goes straight on to playing, which
            // is what playing() tests.
            status_ = GAME_STATUS::playing;
            break;
        default:
            break;
    }
    engine::Log::Info("TIME SCALE: ", TimeScale::Now());
}

void BattleRules::Pause() {
    // Written directly and at once, so a second loss of focus finds playing() false and asks for
    // no second popup. The pause that HandlePopupShown requests later then returns early as
    // unchanged.
    status_ = GAME_STATUS::pause;
    battle_->services().battlePopups().Show(POP_UP::pause, 0.0f);
}

// ---- time -----------------------------------------------------------------------------

void BattleRules::HandlePopupShown(POP_UP /*popup*/) {
    TimeScale::Stop();
    SetGameStatus(GAME_STATUS::pause);
}

void BattleRules::HandlePopupHidden(POP_UP /*popup*/) {
    // A scene change hides the pause popup on its way out: the battle it leaves stays still.
    if (battle_->services().battlePopups().AnythingOverTheBattle()) return;
    TimeScale::Run();
    SetGameStatus(GAME_STATUS::resume);
}

void BattleRules::HandleFocusChanged(bool focus) {
    if (!focus && playing()) Pause();
}

void BattleRules::ToggleFreeze() {
    // The current scale decides the direction. At a scale of 1, the first press stores 1 and stops
    // time; the next reads 0 and restores 1.
    if (TimeScale::Now() == 0.0f) {
        TimeScale::Restore(frozenFrom_);
    } else {
        frozenFrom_ = TimeScale::Now();
        TimeScale::Stop();
    }
}

// ---- the battlefield --------------------------------------------------------------------

void BattleRules::PlaceBattlefield(int level) {
    if (battle_->TryInstantiate(kLevelTemplate + std::to_string(level))) return;
    // If both paths fail, the error is only logged, and Start still sets the status to playing.
    if (battle_->TryInstantiate(std::string(kLevelTemplate) + "1")) return;
    engine::Log::Error("no battlefield template for level ", level, " nor for level 1");
}

}  // namespace game
