/*
 * Starts, gates and ends the tutorial's sequences. Game events lead to Begin, which skips what is
 * running and calls NextStep on the chosen sequence; the step is shown through the delayed
 * SetActive and, once enabled, puts itself into CURRENT_STEP_TUTORIAL. From then on Update
 * advances the sequence when the finger comes up on a target, and the screens reach
 * IsCheckRightInput through links stored in TheDataManager. Instance decides which system owns the
 * events and links, so Awake must settle it before OnEnable runs.
 */
#include "game/tutorial/TheTutorialManager.h"

#include <utility>

#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/platform/Log.h"
#include "game/foundation/TheEventManager.h"
#include "game/progress/TheDataManager.h"
#include "game/screens/TheUiManager.h"

namespace game {

engine::Ref<TheTutorialManager> TheTutorialManager::Instance;

namespace {

void CallHost() {
    if (TheDataManager* data = TheDataManager::Instance.Get(); data && data->LINKS.callHost) {
        data->LINKS.callHost("chaping");
    }
}

}  // namespace

TheTutorialManager::TheTutorialManager(std::vector<Tutorial> tutorials)
    : LIST_TUTORIAL(std::move(tutorials)) {}

void TheTutorialManager::Awake() {
    // A system on its way out (the game was just reset) is no longer the tutorial.
    TheTutorialManager* live = Instance.Get();
    if (live && live != this && !live->gameObject().IsBeingDestroyed()) {
        engine::Destroy(&gameObject());
        return;
    }
    Instance = this;
    engine::DontDestroyOnLoad(&gameObject());
    // Tutorial::NextStep reaches this manager through system; without it a step would be counted
    // but not shown.
    for (Tutorial& tutorial : LIST_TUTORIAL)
        tutorial.system = &gameObject();
}

void TheTutorialManager::OnEnable() {
    // A duplicate that Awake turned away stops here, so it neither listens to events nor
    // overwrites the live system's links.
    if (Instance.Get() != this) return;
    TheEventManager::OnShowPopup.Subscribe(this, &TheTutorialManager::HandleShowPopup);
    TheEventManager::OnHidePopup.Subscribe(this, &TheTutorialManager::HandleHidePopup);
    TheEventManager::OnGetReward.Subscribe(this, &TheTutorialManager::HandleGetReward);
    TheEventManager::OnStartNewScene.Subscribe(this, &TheTutorialManager::HandeStartNewScene);
    FillLinks();
}

void TheTutorialManager::OnDisable() {
    // A duplicate comes through here too although it never subscribed, so Unsubscribe has to
    // accept a handler that is not registered.
    TheEventManager::OnShowPopup.Unsubscribe(this, &TheTutorialManager::HandleShowPopup);
    TheEventManager::OnHidePopup.Unsubscribe(this, &TheTutorialManager::HandleHidePopup);
    TheEventManager::OnGetReward.Unsubscribe(this, &TheTutorialManager::HandleGetReward);
    TheEventManager::OnStartNewScene.Unsubscribe(this, &TheTutorialManager::HandeStartNewScene);
    // Only the live system speaks for the tutorial: a duplicate going away leaves it alone.
    if (Instance.Get() != this) return;
    EmptyLinks();
    Instance.Reset();
}

void TheTutorialManager::OnDestroy() {
    if (Instance.Get() == this) {
        EmptyLinks();
        Instance.Reset();
    }
}

void TheTutorialManager::Update() {
    StepTutorial* step = CURRENT_STEP_TUTORIAL.Get();
    if (!step) return;
    const engine::FingerState finger = engine::Input::finger();
    if (finger.pressed && !step->IsRightInputPos()) return;
    // Only the release advances the sequence, wherever the press began: it must come up on a
    // target and not be cancelled.
    if (finger.released && !finger.cancelled && step->IsRightInputPos()) {
        if (Tutorial* tutorial = GetTutorial(step->eTutorial)) tutorial->NextStep();
    }
}

Tutorial* TheTutorialManager::GetTutorial(TUTORIAL _tutorial) {
    for (Tutorial& tutorial : LIST_TUTORIAL) {
        if (tutorial.eTutorial == _tutorial) return &tutorial;
    }
    return nullptr;
}

void TheTutorialManager::Skip() {
    // A sequence whose first step still waits out its delay is not the current one, so it is not
    // marked completed here; the loop below hides its steps.
    if (StepTutorial* step = CURRENT_STEP_TUTORIAL.Get()) {
        if (Tutorial* tutorial = GetTutorial(step->eTutorial)) tutorial->SetCompleted(true);
    }
    CURRENT_STEP_TUTORIAL.Reset();
    for (Tutorial& tutorial : LIST_TUTORIAL) {
        if (tutorial.bCompleted) continue;
        for (const engine::Ref<StepTutorial>& each : tutorial.LIST_STEP) {
            if (StepTutorial* hidden = each.Get()) hidden->gameObject().SetActive(false);
        }
    }
}

bool TheTutorialManager::IsCheckRightInput() {
    StepTutorial* step = CURRENT_STEP_TUTORIAL.Get();
    // With no step waited on, the gate is open. Between two steps of a sequence the earlier one
    // stays current until the next is enabled, so the gate keeps asking for a target during the
    // delay.
    if (!step) {
        engine::Log::Info("NULL - TRUE");
        CallHost();
        return true;
    }
    if (step->IsRightInputPos()) {
        engine::Log::Info("RIGHT POS");
        CallHost();
        return true;
    }
    engine::Log::Info("WRONG POS");
    return false;
}

bool TheTutorialManager::IsConducting() const {
    return static_cast<bool>(CURRENT_STEP_TUTORIAL);
}

bool TheTutorialManager::IsCompleted() const {
    // Only the last entry is looked at, so the order of the list matters. An empty list does not
    // count as completed; otherwise HandeStartNewScene would destroy the system.
    return !LIST_TUTORIAL.empty() && LIST_TUTORIAL.back().bCompleted;
}

void TheTutorialManager::SetActive(engine::GameObject* _obj, bool _active, float _timedelay) {
    if (!_obj) return;
    StartRoutine(IeSetActive(engine::Ref<engine::GameObject>(_obj), _active, _timedelay));
}

engine::Routine TheTutorialManager::IeSetActive(engine::Ref<engine::GameObject> obj, bool active,
                                                float delay) {
    co_await engine::WaitForSeconds{delay};
    // The object may have been destroyed during the wait, hence the Ref taken by value and looked
    // up again here.
    if (engine::GameObject* object = obj.Get()) object->SetActive(active);
}

// ---- what starts and ends the sequences ---------------------------------------------------

void TheTutorialManager::HandleShowPopup(POP_UP _popup) {
    if (_popup == POP_UP::victory || _popup == POP_UP::gameover) {
        Skip();
    } else if (_popup == POP_UP::check_in) {
        TheDataManager* data = TheDataManager::Instance.Get();
        // No day claimed yet: the calendar offers its first day.
        if (data && data->THE_DATA_PLAYER().iCurrentDay == -1) Begin(TUTORIAL::check_in);
    } else if (_popup == POP_UP::reward) {
        // The armory sequence starts while the reward popup is up; the level map's waits in
        // HandleHidePopup until the popup is gone.
        if (SceneIs(vocab::TheUiManager::SCENE::Weapon) && NewPlayer()) Begin(TUTORIAL::weapon);
    }
}

void TheTutorialManager::HandleHidePopup(POP_UP _popup) {
    if (_popup != POP_UP::reward) return;
    if (SceneIs(vocab::TheUiManager::SCENE::LevelSelection) && NewPlayer()) {
        Begin(TUTORIAL::level_selection);
    }
}

void TheTutorialManager::HandleGetReward(TheEnumManager::REWARD _reward) {
    if (_reward == TheEnumManager::REWARD::unlock_gun_ar15) Begin(TUTORIAL::equip_fn90);
}

void TheTutorialManager::HandeStartNewScene() {
    if (SceneIs(vocab::TheUiManager::SCENE::Gameplay) && NewPlayer()) Begin(TUTORIAL::gameplay);
    // The sequences only a player without stars can begin never begin once a star is won:
    // they are over, and the armory no longer keeps its list still for one of them.
    if (!NewPlayer()) {
        // check_in and equip_fn90 are not in this list: their starts do not test for stars, so
        // they can still begin later.
        for (TUTORIAL starless :
             {TUTORIAL::level_selection, TUTORIAL::weapon, TUTORIAL::gameplay}) {
            Tutorial* sequence = GetTutorial(starless);
            if (sequence && !sequence->bCompleted) sequence->SetCompleted(true);
        }
    }
    // Done: the tutorial leaves for good once the player is on a screen of their own.
    if (IsCompleted()) engine::Destroy(&gameObject());
}

void TheTutorialManager::Begin(TUTORIAL tutorial) {
    Skip();
    // The position is kept between calls: a fresh sequence goes from -1 to step 0, one begun
    // before carries on from where it stood.
    if (Tutorial* sequence = GetTutorial(tutorial)) sequence->NextStep();
}

bool TheTutorialManager::NewPlayer() {
    TheDataManager* data = TheDataManager::Instance.Get();
    return data && data->THE_DATA_PLAYER().GetTotalStar() == 0;
}

bool TheTutorialManager::SceneIs(vocab::TheUiManager::SCENE scene) {
    TheUiManager* screens = TheUiManager::Instance.Get();
    return screens && screens->CURRENT_SCENE == scene;
}

// ---- what the screens ask ------------------------------------------------------------------

void TheTutorialManager::FillLinks() {
    TheDataManager* data = TheDataManager::Instance.Get();
    if (!data) return;
    engine::Ref<TheTutorialManager> self(this);
    // The data manager holds these links, so they capture a Ref that can be tested and not a bare
    // pointer. With no system left, presses are allowed and sequences count as completed; a kind
    // missing from the list counts as completed too.
    data->LINKS.tutorialAllowsPress = [self] { return !self || self->IsCheckRightInput(); };
    data->LINKS.tutorialCompleted = [self](TUTORIAL tutorial) {
        Tutorial* sequence = self ? self->GetTutorial(tutorial) : nullptr;
        return !sequence || sequence->bCompleted;
    };
}

void TheTutorialManager::EmptyLinks() {
    TheDataManager* data = TheDataManager::Instance.Get();
    if (!data) return;
    data->LINKS.tutorialAllowsPress = nullptr;
    data->LINKS.tutorialCompleted = nullptr;
}

}  // namespace game
