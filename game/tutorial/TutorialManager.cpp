#include "game/tutorial/TutorialManager.h"

#include <utility>

#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/platform/Log.h"
#include "game/foundation/EventHub.h"
#include "game/monetization/HostBridge.h"
#include "game/progress/PlayerProgress.h"
#include "game/progress/TutorialStarter.h"
#include "game/screens/SceneChanger.h"
#include "game/screens/levelselection/CheckInOffer.h"
#include "game/services/GameServices.h"
#include "game/tutorial/HintStep.h"

namespace game {

void TutorialManager::Add(Tutorial tutorial) {
    tutorials_.push_back(std::move(tutorial));
}

void TutorialManager::Awake() {
    // A system on its way out (the game was just reset) is no longer the tutorial.
    engine::GameObject* live = services_->tutorialStarter().TutorialSystem();
    if (live && live != &gameObject() && !live->IsBeingDestroyed()) {
        engine::Destroy(&gameObject());
        return;
    }
    live_ = true;
    engine::DontDestroyOnLoad(&gameObject());
    for (Tutorial& tutorial : tutorials_)
        tutorial.manager = this;
}

bool TutorialManager::SpeaksForTheTutorial() const {
    if (!live_ || !services_) return false;
    // Not yet kept while the system is being made; another one kept after a reset.
    engine::GameObject* kept = services_->tutorialStarter().TutorialSystem();
    return !kept || kept == &gameObject();
}

void TutorialManager::OnEnable() {
    if (!SpeaksForTheTutorial()) return;
    EventHub::OnShowPopup.Subscribe(this, &TutorialManager::HandleShowPopup);
    EventHub::OnHidePopup.Subscribe(this, &TutorialManager::HandleHidePopup);
    EventHub::OnGetReward.Subscribe(this, &TutorialManager::HandleGetReward);
    EventHub::OnStartNewScene.Subscribe(this, &TutorialManager::HandleStartNewScene);
    EventHub::OnCheckInPutAway.Subscribe(this, &TutorialManager::HandleCheckInPutAway);
    services_->tutorialGate().Answer(*this);
}

void TutorialManager::OnDisable() {
    EventHub::OnShowPopup.Unsubscribe(this, &TutorialManager::HandleShowPopup);
    EventHub::OnHidePopup.Unsubscribe(this, &TutorialManager::HandleHidePopup);
    EventHub::OnGetReward.Unsubscribe(this, &TutorialManager::HandleGetReward);
    EventHub::OnStartNewScene.Unsubscribe(this, &TutorialManager::HandleStartNewScene);
    EventHub::OnCheckInPutAway.Unsubscribe(this, &TutorialManager::HandleCheckInPutAway);
    // Only the live system speaks for the tutorial: a duplicate going away leaves it alone.
    if (!SpeaksForTheTutorial()) return;
    services_->tutorialGate().Leave(*this);
    live_ = false;
}

void TutorialManager::OnDestroy() {
    if (!SpeaksForTheTutorial()) return;
    services_->tutorialGate().Leave(*this);
    live_ = false;
}

void TutorialManager::Update() {
    TutorialStep* step = currentStep_.Get();
    if (!step) return;
    const engine::FingerState finger = engine::Input::finger();
    if (finger.pressed && !step->IsOnTarget(finger.position)) return;
    if (finger.released && !finger.cancelled && step->IsOnTarget(finger.position)) {
        if (Tutorial* tutorial = GetTutorial(step->kind())) tutorial->NextStep();
    }
}

void TutorialManager::LateUpdate() {
    // A key that pressed the step's button ends the step, as a finger lifting off it does.
    TutorialStep* step = currentStep_.Get();
    if (!step) return;
    for (engine::Vec2 press : engine::Input::keyPresses()) {
        if (!step->IsOnTarget(press)) continue;
        if (Tutorial* tutorial = GetTutorial(step->kind())) tutorial->NextStep();
        return;
    }
}

Tutorial* TutorialManager::GetTutorial(TUTORIAL kind) {
    for (Tutorial& tutorial : tutorials_) {
        if (tutorial.kind == kind) return &tutorial;
    }
    return nullptr;
}

void TutorialManager::Skip() {
    // A step on its way belongs to a sequence now over: it must not show after all.
    StopAllRoutines();
    if (TutorialStep* step = currentStep_.Get()) {
        if (Tutorial* tutorial = GetTutorial(step->kind())) tutorial->SetCompleted(true);
    }
    currentStep_.Reset();
    for (Tutorial& tutorial : tutorials_) {
        if (tutorial.completed) continue;
        for (const engine::Ref<TutorialStep>& each : tutorial.steps) {
            if (TutorialStep* hidden = each.Get()) hidden->gameObject().SetActive(false);
        }
    }
}

std::optional<engine::Rect> TutorialManager::AskedArea() {
    TutorialStep* step = currentStep_.Get();
    if (!step || !step->gameObject().activeInHierarchy()) return std::nullopt;
    const HintStep* hint = step->gameObject().GetComponent<HintStep>();
    return hint ? hint->TargetOnScreen() : std::nullopt;
}

bool TutorialManager::AllowsPress() {
    TutorialStep* step = currentStep_.Get();
    if (!step) {
        engine::Log::Info("NULL - TRUE");
        TellHost();
        return true;
    }
    if (step->IsOnTarget(engine::Input::pressPosition())) {
        engine::Log::Info("RIGHT POS");
        TellHost();
        return true;
    }
    engine::Log::Info("WRONG POS");
    return false;
}

bool TutorialManager::Completed(TUTORIAL tutorial) {
    Tutorial* sequence = GetTutorial(tutorial);
    return !sequence || sequence->completed;
}

bool TutorialManager::IsCompleted() const {
    return !tutorials_.empty() && tutorials_.back().completed;
}

void TutorialManager::SetCurrentStep(TutorialStep& step) {
    currentStep_ = &step;
}

void TutorialManager::ClearCurrentStep() {
    currentStep_.Reset();
}

void TutorialManager::SetActive(engine::GameObject* object, bool active, float delay) {
    if (!object) return;
    StartRoutine(SetActiveAfter(engine::Ref<engine::GameObject>(object), active, delay));
}

engine::Routine TutorialManager::SetActiveAfter(engine::Ref<engine::GameObject> object, bool active,
                                                float delay) {
    co_await engine::WaitForSeconds{delay};
    if (engine::GameObject* shown = object.Get()) shown->SetActive(active);
}

void TutorialManager::TellHost() const {
    services_->host().Call("chaping");
}

// ---- what starts and ends the sequences ---------------------------------------------------

void TutorialManager::HandleShowPopup(POP_UP popup) {
    if (popup == POP_UP::victory || popup == POP_UP::gameover) {
        Skip();
    } else if (popup == POP_UP::check_in) {
        // The first day, just claimed: the calendar offers it.
        if (services_->progress().Record().iCurrentDay == 0) Begin(TUTORIAL::check_in);
    } else if (popup == POP_UP::reward) {
        if (SceneIs(vocab::SceneChanger::SCENE::Weapon) && NewPlayer()) Begin(TUTORIAL::weapon);
    }
}

void TutorialManager::HandleHidePopup(POP_UP popup) {
    if (popup == POP_UP::reward) BeginOnTheMap();
}

void TutorialManager::HandleCheckInPutAway() {
    // Put away before its day's reward was taken (Esc as it opened, before its hint showed):
    // the check-in's sequence has nothing left to point at, and the level map's follows, as it
    // does once the reward is taken.
    Tutorial* checkIn = GetTutorial(TUTORIAL::check_in);
    if (checkIn && checkIn->stepIndex >= 0 && !checkIn->completed) checkIn->SetCompleted(true);
    BeginOnTheMap();
}

void TutorialManager::BeginOnTheMap() {
    if (SceneIs(vocab::SceneChanger::SCENE::LevelSelection) && NewPlayer()) {
        Begin(TUTORIAL::level_selection);
    }
}

void TutorialManager::HandleGetReward(Kinds::REWARD reward) {
    if (reward == Kinds::REWARD::unlock_gun_ar15) Begin(TUTORIAL::equip_fn90);
}

void TutorialManager::HandleStartNewScene() {
    if (SceneIs(vocab::SceneChanger::SCENE::Gameplay) && NewPlayer()) Begin(TUTORIAL::gameplay);
    // The map with no check-in to offer (the day's was claimed already, at an earlier start):
    // the level map's sequence begins at once rather than after a reward that will not come.
    const Tutorial* onTheMap = GetTutorial(TUTORIAL::level_selection);
    if (onTheMap && onTheMap->stepIndex < 0 && !CheckInOffer::DayToOffer(*services_)) {
        BeginOnTheMap();
    }
    // The sequences only a player without stars can begin never begin once a star is won:
    // they are over, and the armory no longer keeps its list still for one of them.
    if (!NewPlayer()) {
        for (TUTORIAL starless :
             {TUTORIAL::level_selection, TUTORIAL::weapon, TUTORIAL::gameplay}) {
            Tutorial* sequence = GetTutorial(starless);
            if (sequence && !sequence->completed) sequence->SetCompleted(true);
        }
    }
    // Done: the tutorial leaves for good once the player is on a screen of their own.
    if (IsCompleted()) engine::Destroy(&gameObject());
}

void TutorialManager::Begin(TUTORIAL tutorial) {
    Skip();
    if (Tutorial* sequence = GetTutorial(tutorial)) sequence->NextStep();
}

bool TutorialManager::NewPlayer() const {
    return services_->progress().Record().GetTotalStar() == 0;
}

bool TutorialManager::SceneIs(vocab::SceneChanger::SCENE scene) const {
    return services_->scenes().Current() == scene;
}

}  // namespace game
