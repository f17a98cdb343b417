#include "game/tutorial/TutorialManager.h"

#include <utility>

#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/platform/Log.h"
#include "game/foundation/EventHub.h"
#include "game/progress/PlayerProgress.h"
#include "game/screens/ScreenManager.h"

namespace game {

engine::Ref<TutorialManager> TutorialManager::Instance;

namespace {

void CallHost() {
    if (PlayerProgress* data = PlayerProgress::Instance.Get(); data && data->LINKS.callHost) {
        data->LINKS.callHost("chaping");
    }
}

}  // namespace

TutorialManager::TutorialManager(std::vector<Tutorial> tutorials)
    : LIST_TUTORIAL(std::move(tutorials)) {}

void TutorialManager::Awake() {
    // A system on its way out (the game was just reset) is no longer the tutorial.
    TutorialManager* live = Instance.Get();
    if (live && live != this && !live->gameObject().IsBeingDestroyed()) {
        engine::Destroy(&gameObject());
        return;
    }
    Instance = this;
    engine::DontDestroyOnLoad(&gameObject());
    for (Tutorial& tutorial : LIST_TUTORIAL)
        tutorial.system = &gameObject();
}

void TutorialManager::OnEnable() {
    if (Instance.Get() != this) return;
    EventHub::OnShowPopup.Subscribe(this, &TutorialManager::HandleShowPopup);
    EventHub::OnHidePopup.Subscribe(this, &TutorialManager::HandleHidePopup);
    EventHub::OnGetReward.Subscribe(this, &TutorialManager::HandleGetReward);
    EventHub::OnStartNewScene.Subscribe(this, &TutorialManager::HandeStartNewScene);
    FillLinks();
}

void TutorialManager::OnDisable() {
    EventHub::OnShowPopup.Unsubscribe(this, &TutorialManager::HandleShowPopup);
    EventHub::OnHidePopup.Unsubscribe(this, &TutorialManager::HandleHidePopup);
    EventHub::OnGetReward.Unsubscribe(this, &TutorialManager::HandleGetReward);
    EventHub::OnStartNewScene.Unsubscribe(this, &TutorialManager::HandeStartNewScene);
    // Only the live system speaks for the tutorial: a duplicate going away leaves it alone.
    if (Instance.Get() != this) return;
    EmptyLinks();
    Instance.Reset();
}

void TutorialManager::OnDestroy() {
    if (Instance.Get() == this) {
        EmptyLinks();
        Instance.Reset();
    }
}

void TutorialManager::Update() {
    TutorialStep* step = CURRENT_STEP_TUTORIAL.Get();
    if (!step) return;
    const engine::FingerState finger = engine::Input::finger();
    if (finger.pressed && !step->IsRightInputPos()) return;
    if (finger.released && !finger.cancelled && step->IsRightInputPos()) {
        if (Tutorial* tutorial = GetTutorial(step->eTutorial)) tutorial->NextStep();
    }
}

Tutorial* TutorialManager::GetTutorial(TUTORIAL _tutorial) {
    for (Tutorial& tutorial : LIST_TUTORIAL) {
        if (tutorial.eTutorial == _tutorial) return &tutorial;
    }
    return nullptr;
}

void TutorialManager::Skip() {
    if (TutorialStep* step = CURRENT_STEP_TUTORIAL.Get()) {
        if (Tutorial* tutorial = GetTutorial(step->eTutorial)) tutorial->SetCompleted(true);
    }
    CURRENT_STEP_TUTORIAL.Reset();
    for (Tutorial& tutorial : LIST_TUTORIAL) {
        if (tutorial.bCompleted) continue;
        for (const engine::Ref<TutorialStep>& each : tutorial.LIST_STEP) {
            if (TutorialStep* hidden = each.Get()) hidden->gameObject().SetActive(false);
        }
    }
}

bool TutorialManager::IsCheckRightInput() {
    TutorialStep* step = CURRENT_STEP_TUTORIAL.Get();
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

bool TutorialManager::IsConducting() const {
    return static_cast<bool>(CURRENT_STEP_TUTORIAL);
}

bool TutorialManager::IsCompleted() const {
    return !LIST_TUTORIAL.empty() && LIST_TUTORIAL.back().bCompleted;
}

void TutorialManager::SetActive(engine::GameObject* _obj, bool _active, float _timedelay) {
    if (!_obj) return;
    StartRoutine(IeSetActive(engine::Ref<engine::GameObject>(_obj), _active, _timedelay));
}

engine::Routine TutorialManager::IeSetActive(engine::Ref<engine::GameObject> obj, bool active,
                                             float delay) {
    co_await engine::WaitForSeconds{delay};
    if (engine::GameObject* object = obj.Get()) object->SetActive(active);
}

// ---- what starts and ends the sequences ---------------------------------------------------

void TutorialManager::HandleShowPopup(POP_UP _popup) {
    if (_popup == POP_UP::victory || _popup == POP_UP::gameover) {
        Skip();
    } else if (_popup == POP_UP::check_in) {
        PlayerProgress* data = PlayerProgress::Instance.Get();
        // No day claimed yet: the calendar offers its first day.
        if (data && data->THE_DATA_PLAYER().iCurrentDay == -1) Begin(TUTORIAL::check_in);
    } else if (_popup == POP_UP::reward) {
        if (SceneIs(vocab::ScreenManager::SCENE::Weapon) && NewPlayer()) Begin(TUTORIAL::weapon);
    }
}

void TutorialManager::HandleHidePopup(POP_UP _popup) {
    if (_popup != POP_UP::reward) return;
    if (SceneIs(vocab::ScreenManager::SCENE::LevelSelection) && NewPlayer()) {
        Begin(TUTORIAL::level_selection);
    }
}

void TutorialManager::HandleGetReward(Kinds::REWARD _reward) {
    if (_reward == Kinds::REWARD::unlock_gun_ar15) Begin(TUTORIAL::equip_fn90);
}

void TutorialManager::HandeStartNewScene() {
    if (SceneIs(vocab::ScreenManager::SCENE::Gameplay) && NewPlayer()) Begin(TUTORIAL::gameplay);
    // The sequences only a player without stars can begin never begin once a star is won:
    // they are over, and the armory no longer keeps its list still for one of them.
    if (!NewPlayer()) {
        for (TUTORIAL starless :
             {TUTORIAL::level_selection, TUTORIAL::weapon, TUTORIAL::gameplay}) {
            Tutorial* sequence = GetTutorial(starless);
            if (sequence && !sequence->bCompleted) sequence->SetCompleted(true);
        }
    }
    // Done: the tutorial leaves for good once the player is on a screen of their own.
    if (IsCompleted()) engine::Destroy(&gameObject());
}

void TutorialManager::Begin(TUTORIAL tutorial) {
    Skip();
    if (Tutorial* sequence = GetTutorial(tutorial)) sequence->NextStep();
}

bool TutorialManager::NewPlayer() {
    PlayerProgress* data = PlayerProgress::Instance.Get();
    return data && data->THE_DATA_PLAYER().GetTotalStar() == 0;
}

bool TutorialManager::SceneIs(vocab::ScreenManager::SCENE scene) {
    PopupStack* screens = PopupStack::Instance.Get();
    return screens && screens->CURRENT_SCENE == scene;
}

// ---- what the screens ask ------------------------------------------------------------------

void TutorialManager::FillLinks() {
    PlayerProgress* data = PlayerProgress::Instance.Get();
    if (!data) return;
    engine::Ref<TutorialManager> self(this);
    data->LINKS.tutorialAllowsPress = [self] { return !self || self->IsCheckRightInput(); };
    data->LINKS.tutorialCompleted = [self](TUTORIAL tutorial) {
        Tutorial* sequence = self ? self->GetTutorial(tutorial) : nullptr;
        return !sequence || sequence->bCompleted;
    };
}

void TutorialManager::EmptyLinks() {
    PlayerProgress* data = PlayerProgress::Instance.Get();
    if (!data) return;
    data->LINKS.tutorialAllowsPress = nullptr;
    data->LINKS.tutorialCompleted = nullptr;
}

}  // namespace game
