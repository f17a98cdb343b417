#pragma once
// The new player's tutorial: the guided sequences of the check-in, the level map, the armory,
// the first battle and the first gun won. It lives on the root of the tutorial system, which
// the player-data manager makes for a player without a star and which is kept across scene
// loads until its last sequence is done; completion is never saved, so a player who leaves
// before winning a level is guided again at the next start.
//
// While a step is shown, the screens' guarded buttons act only on a press on a tutorial
// target (the gate, IsCheckRightInput); a finger that comes up on the target moves the
// sequence on. Sequences begin on what the hub announces: the check-in calendar shown on the
// first day, the reward taken on the level map, a reward shown in the armory, the battle
// started, the first gun won, all for a player still without stars; the victory and game-
// over popups end whatever sequence runs. Every step and every press the gate lets through
// calls the host's "chaping".
//
// One system at a time: a second one made while the first lives destroys itself and leaves
// the first as it is, while one made as the old one is being destroyed (a game reset) takes
// its place.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/time/Routine.h"
#include "game/foundation/ClassEnums.h"
#include "game/foundation/Kinds.h"
#include "game/tutorial/Tutorial.h"
#include "game/tutorial/TutorialStep.h"

namespace game {

class TutorialManager final : public engine::Component {
public:
    using TUTORIAL = vocab::TutorialManager::TUTORIAL;
    using POP_UP = vocab::ScreenManager::POP_UP;

    explicit TutorialManager(std::vector<Tutorial> tutorials);

    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

    // The first sequence of that kind, or nullptr.
    [[nodiscard]] Tutorial* GetTutorial(TUTORIAL _tutorial);
    // Ends the running sequence as completed and hides the steps of every unfinished one.
    void Skip();
    // The gate the screens ask before a guarded button acts.
    [[nodiscard]] bool IsCheckRightInput();
    // A step is shown (or its successor is on its way).
    [[nodiscard]] bool IsConducting() const;
    // The last sequence of the list is done.
    [[nodiscard]] bool IsCompleted() const;
    // Shows or hides `_obj` after `_timedelay` seconds of game time.
    void SetActive(engine::GameObject* _obj, bool _active, float _timedelay);

    void HandleShowPopup(POP_UP _popup);
    void HandleHidePopup(POP_UP _popup);
    void HandleGetReward(Kinds::REWARD _reward);
    void HandeStartNewScene();

    static engine::Ref<TutorialManager> Instance;

    engine::Ref<TutorialStep> CURRENT_STEP_TUTORIAL;
    std::vector<Tutorial> LIST_TUTORIAL;

private:
    // Skip, then the first (or next) step of `tutorial`.
    void Begin(TUTORIAL tutorial);
    [[nodiscard]] static bool NewPlayer();
    [[nodiscard]] static bool SceneIs(vocab::ScreenManager::SCENE scene);
    void FillLinks();
    void EmptyLinks();
    engine::Routine IeSetActive(engine::Ref<engine::GameObject> obj, bool active, float delay);
};

}  // namespace game
