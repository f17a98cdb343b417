#pragma once
// The new player's tutorial: the guided sequences of the check-in, the level map, the armory,
// the first battle and the first gun won. It lives on the root of the tutorial system, which
// the player's progress makes for a player without a star and which is kept across scene
// loads until its last sequence is done; completion is never saved, so a player who leaves
// before winning a level is guided again at the next start.
//
// While a step is shown, the screens' guarded buttons act only on a press on a tutorial
// target (the services' TutorialGate, which this manager answers while it runs); a finger that
// comes up on the target, or a key that presses the button under it, moves the sequence on.
// Sequences begin on what the hub announces: the check-in calendar shown on the first day, the
// reward taken (or the calendar put away) on the level map, the map shown with no check-in to
// offer, a reward shown in the armory, the battle started, the first gun won, all for a player
// still without stars; the victory and game-over popups end whatever sequence runs. Every step
// and every press the gate lets through calls the host's "chaping".
//
// One system at a time: the player's progress keeps the one it made, and a second one made
// while that one lives destroys itself and leaves it as it is; one made as the old one is
// being destroyed (a game reset) takes its place.

#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/time/Routine.h"
#include "game/foundation/ClassEnums.h"
#include "game/foundation/Kinds.h"
#include "game/services/GameServices.h"
#include "game/services/TutorialGate.h"
#include "game/tutorial/Tutorial.h"
#include "game/tutorial/TutorialStep.h"

namespace game {

class TutorialManager final : public engine::Component, public TutorialGate::Tutor {
public:
    using TUTORIAL = vocab::TutorialManager::TUTORIAL;
    using POP_UP = vocab::PopupStack::POP_UP;

    explicit TutorialManager(GameServices& services) : services_(&services) {}

    // While the system is being built: the sequences, in the order they are played.
    void Add(Tutorial tutorial);

    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void LateUpdate() override;
    void OnDisable() override;
    void OnDestroy() override;

    // The first sequence of that kind, or nullptr.
    [[nodiscard]] Tutorial* GetTutorial(TUTORIAL kind);
    // Ends the running sequence as completed and hides the steps of every unfinished one.
    void Skip();
    // What the gate asks before a guarded button acts.
    [[nodiscard]] bool AllowsPress() override;
    [[nodiscard]] bool Completed(TUTORIAL tutorial) override;
    [[nodiscard]] std::optional<engine::Rect> AskedArea() override;
    // The last sequence of the list is done.
    [[nodiscard]] bool IsCompleted() const;
    // The step shown, the one the manager waits on.
    [[nodiscard]] TutorialStep* CurrentStep() const { return currentStep_.Get(); }
    void SetCurrentStep(TutorialStep& step);
    void ClearCurrentStep();
    // Shows or hides `object` after `delay` seconds of game time.
    void SetActive(engine::GameObject* object, bool active, float delay);
    // The host application hears every step and every press let through.
    void TellHost() const;

private:
    void HandleShowPopup(POP_UP popup);
    void HandleHidePopup(POP_UP popup);
    void HandleGetReward(Kinds::REWARD reward);
    void HandleStartNewScene();
    void HandleCheckInPutAway();
    // The level map's sequence, for a new player on the map.
    void BeginOnTheMap();
    // Skip, then the first (or next) step of `tutorial`.
    void Begin(TUTORIAL tutorial);
    [[nodiscard]] bool NewPlayer() const;
    [[nodiscard]] bool SceneIs(vocab::SceneChanger::SCENE scene) const;
    // This system is the tutorial the player's progress keeps (or is about to keep).
    [[nodiscard]] bool SpeaksForTheTutorial() const;
    engine::Routine SetActiveAfter(engine::Ref<engine::GameObject> object, bool active,
                                   float delay);

private:
    // The tutorial system outlives the managers when the game ends.
    engine::Ref<GameServices> services_;
    std::vector<Tutorial> tutorials_;
    engine::Ref<TutorialStep> currentStep_;
    bool live_ = false;
};

}  // namespace game
