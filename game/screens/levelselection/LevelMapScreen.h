#pragma once
// The level map: the game's levels in pages of fifteen nodes, each with its stars or its
// lock, a light ray turning behind the level to play next, page arrows (a drag across the
// map or the mouse wheel turns pages too), the player's stars, and the side buttons to the
// gem shop, the free videos, the settings, the upgrade screen and the bug-report mail. A
// level's node opens the difficulty popup, where the player picks what the level's stars
// have opened and starts for the armory. The day's check-in is offered by the map's
// CheckInOffer.
//
// The map opens on the page of the next level to play (the last page once every level is
// won). While a new player's tutorial shows a step, only the press the step asks for acts.

#include <array>
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/time/Routine.h"
#include "game/screens/UiScreen.h"
#include "game/screens/levelselection/DifficultyPopup.h"
#include "game/screens/levelselection/LevelMapLayout.h"
#include "game/screens/levelselection/LevelNode.h"
#include "game/screens/ui/PagePop.h"

namespace game {

class LevelMapScreen final : public UiScreen {
public:
    // The faces a level node wears.
    struct Faces {
        std::shared_ptr<const engine::Sprite> open;  // open and not yet won: to play next
        std::shared_ptr<const engine::Sprite> locked;
        std::array<std::shared_ptr<const engine::Sprite>, 3> won;  // 1, 2, 3 stars
    };

    static constexpr const char* kName = LevelMapLayout::kController;
    static constexpr int kLevelsPerPage = LevelMapLayout::kLevelsPerPage;
    // The ray leaves while a page is laid out, for this long (real seconds).
    static constexpr float kRayAwaySeconds = 0.02f;
    // The ray turns clockwise by this much every frame.
    static constexpr float kRayDegreesPerFrame = 0.2f;

    // Builds the scene: the map, its nodes, the side buttons and the difficulty popup.
    static void BuildScene(GameServices& services);
    // Pages of a game of `totalLevels` levels (one at least, so the map never has none).
    [[nodiscard]] static int PagesFor(int totalLevels);
    // The page that holds the next level to play for a player who has completed
    // `levelsCompleted` levels: the last page once all are done.
    [[nodiscard]] static int PageOfNextLevel(int levelsCompleted, int totalPages);

    LevelMapScreen(GameServices& services, const LevelMapLayout::Widgets& widgets,
                   DifficultyPopup& difficulties, ui::PagePop& pagePop)
        : UiScreen(services), widgets_(widgets), difficulties_(difficulties), pagePop_(pagePop) {}

    void Awake() override;
    void Start() override;
    void Update() override;
    void Pressed(engine::Button& button) override;
    // Esc closes the difficulty popup, or goes back to the menu; Enter starts from the popup,
    // or opens it for the level to play next.
    bool Back() override;
    bool Confirm() override;

    // Shows and fills the difficulty popup. Called by the level nodes.
    void ShowDifficulties();
    // Turns the map by `step` pages, round from the last page to the first and back.
    void TurnPage(int step);
    [[nodiscard]] const Faces& faces() const { return faces_; }

private:
    void FillPage(int page);
    // The node of the level to play next on the page shown, if it is on it.
    [[nodiscard]] LevelNode* MarkedNode() const;
    [[nodiscard]] bool DifficultiesShow() const;
    engine::Routine LayOutPage(int page);

private:
    LevelMapLayout::Widgets widgets_;
    DifficultyPopup& difficulties_;
    ui::PagePop& pagePop_;
    std::array<engine::Ref<LevelNode>, kLevelsPerPage> nodes_;
    Faces faces_;
    int page_ = 0;
    int pages_ = 1;
    float rayDegrees_ = 0.0f;
    engine::RoutineHandle filling_{};
};

}  // namespace game
