#pragma once
// The level map: the game's levels in pages of fifteen nodes, each with its stars or its
// lock, a light ray turning behind the level to play next, page arrows (a drag across the
// map or the mouse wheel turns pages too), the player's stars, and the side buttons to the
// gem shop, the free videos, the settings, the upgrade screen and the bug-report mail. A
// level's node opens the difficulty popup, where the player picks what the level's stars
// have opened and starts for the armory. Half a second after the map first shows, it offers
// the day's check-in when a new calendar day has come.
//
// The map opens on the page of the next level to play (the last page once every level is
// won). While a new player's tutorial shows a step, only the press the step asks for acts.

#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/time/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/screens/ScreenManager.h"
#include "game/screens/UiScreen.h"
#include "game/screens/levelselection/DifficultyPopup.h"
#include "game/screens/ui/PagePop.h"

namespace game {

class LevelNode;

class LevelMapScreen final : public UiScreen {
public:
    using DifficultyPopup = game::DifficultyPopup;
    using SCENE = PopupStack::SCENE;
    using POP_UP = PopupStack::POP_UP;

    static constexpr const char* kName = "MainCode_LevelSelection";
    // Levels on a page; pages are counted by it.
    static constexpr int kLevelsPerPage = 15;
    // The check-in is offered this long after the map first shows (real seconds).
    static constexpr float kCheckInDelay = 0.5f;
    // The ray leaves while a page is laid out, for this long (real seconds).
    static constexpr float kRayAwaySeconds = 0.02f;
    // The ray turns clockwise by this much every frame.
    static constexpr float kRayDegreesPerFrame = 0.2f;

    // Builds the scene: the map, its nodes, the side buttons and the difficulty popup.
    static void BuildScene();
    // Pages of a game of `totalLevels` levels (one at least, so the map never has none).
    [[nodiscard]] static int PagesFor(int totalLevels);
    // The page that holds the next level to play for a player who has completed
    // `levelsCompleted` levels: the last page once all are done.
    [[nodiscard]] static int PageOfNextLevel(int levelsCompleted, int totalPages);

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void SetButton(engine::Button& button) override;
    // Esc closes the difficulty popup, or goes back to the menu; Enter starts from the popup,
    // or opens it for the level to play next.
    bool Back() override;
    bool Confirm() override;

    // Shows (and fills) or hides the difficulty popup. Called by the level nodes.
    void SetActiveDifficuftPopup(bool _active);
    // Turns the map by `step` pages, round from the last page to the first and back.
    void TurnPage(int step);

public:
    static engine::Ref<LevelMapScreen> Instance;

    engine::Ref<engine::GameObject> POPUP_DIFFICUFT;
    engine::Ref<DifficultyPopup> m_DifficuftPopup;
    engine::Ref<ui::PagePop> m_animatorOfLevelBoard;
    engine::Ref<engine::Button> buMapNext;
    engine::Ref<engine::Button> buMapBack;
    engine::Ref<engine::Button> buShop;
    engine::Ref<engine::Button> buVideoReward;
    engine::Ref<engine::Button> buSetting;
    engine::Ref<engine::Button> buUpgrade;
    engine::Ref<engine::Button> buBugReport;
    engine::Ref<engine::Text> txtCountMap;
    engine::Ref<engine::Text> txtTotalStar;
    engine::Ref<engine::GameObject> GROUP_LEVEL_BUTTONS;
    std::shared_ptr<const engine::Sprite> sprCurrentLevelSprite;
    std::shared_ptr<const engine::Sprite> sprLockedLevelSprite;
    std::vector<std::shared_ptr<const engine::Sprite>> SPRITE_OF_LEVEL;  // 1, 2, 3 stars
    engine::Ref<engine::GameObject> tranRay;
    engine::Vec3 vEuler{};
    int iIndexOfMap = 0;
    int iTotalLevelButton = 0;
    int iTotalMap = 1;

private:
    void FillPage(int page);
    // The node of the level to play next on the page shown, if it is on it.
    [[nodiscard]] LevelNode* MarkedNode() const;
    [[nodiscard]] bool DifficuftPopupShows() const;
    engine::Routine IeFillPage(int page);
    engine::Routine IeCheckIn();

private:
    engine::RoutineHandle filling_{};
};

}  // namespace game
