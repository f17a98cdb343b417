/*
 * Builds the level map and runs its paging, buttons and keys. BuildScene lays out the widgets
 * first, then attaches the components that need them; Start picks the page, and FillPage starts
 * the routine that fills its fifteen nodes. page_ changes at once, while the nodes change only
 * after the routine's short wait. The ray and the confirm key both pick the last open node without
 * stars, so the key presses the node that is lit.
 */
#include "game/screens/levelselection/LevelMapScreen.h"

#include <algorithm>
#include <string>

#include "game/catalogue/GameCatalogue.h"
#include "game/progress/PlayerProgress.h"
#include "game/screens/LinkOpener.h"
#include "game/screens/PopupStack.h"
#include "game/screens/SceneChanger.h"
#include "game/screens/levelselection/CheckInOffer.h"
#include "game/screens/ui/SwipePages.h"
#include "game/services/GameServices.h"
#include "game/services/TutorialGate.h"

namespace game {
namespace {

using POP_UP = PopupStack::POP_UP;
using SCENE = SceneChanger::SCENE;

// Far out of sight, where the ray waits while a page is laid out.
constexpr engine::Vec3 kRayAway{1000, 1000, 1000};

}  // namespace

void LevelMapScreen::BuildScene(GameServices& services) {
    LevelMapLayout::Widgets w;
    engine::GameObject& root =
        UiScreen::BuildCanvas(LevelMapLayout::Screen(w), engine::Color::FromRgb(0x3b2a4d));
    w.gems.button->gameObject().AddComponent<Board>(services, w.gems);
    auto& difficulties =
        w.difficulties.popup->AddComponent<DifficultyPopup>(services, w.difficulties);
    auto& pagePop = w.map->AddComponent<ui::PagePop>();
    auto& map = root.AddComponent<LevelMapScreen>(services, w, difficulties, pagePop);
    w.map->AddComponent<ui::SwipePages>(
        [screen = engine::Ref<LevelMapScreen>(&map), &gate = services.tutorialGate()](int step) {
            // Swipes do not pass through Pressed, so they ask the tutorial gate here; the Ref
            // makes a swipe after the screen is gone do nothing.
            if (screen && gate.Allows()) screen->TurnPage(step);
        });
    // The nodes take the screen as an argument, so they are added after it.
    for (std::size_t i = 0; i < kLevelsPerPage; ++i)
        map.nodes_[i] = &w.nodeObjects[i]->AddComponent<LevelNode>(services, map, w.nodes[i]);
    root.AddComponent<CheckInOffer>(services);
}

int LevelMapScreen::PagesFor(int totalLevels) {
    // Rounds up: 30 levels fill 2 pages and 31 need 3. The floor of 1 keeps TurnPage from dividing
    // by zero when there are no levels.
    return std::max(1, (totalLevels + kLevelsPerPage - 1) / kLevelsPerPage);
}

int LevelMapScreen::PageOfNextLevel(int levelsCompleted, int totalPages) {
    // The count of completed levels is also the index of the next one: 14 stays on page 0 and 15
    // opens page 1. With all 45 levels of 3 pages done, the result 3 is clamped to 2, the last
    // page.
    return std::clamp(levelsCompleted / kLevelsPerPage, 0, std::max(0, totalPages - 1));
}

void LevelMapScreen::Awake() {
    faces_.open = LevelMapLayout::NodeFace("ui/level_node");
    faces_.locked = LevelMapLayout::NodeFace("ui/level_node_locked");
    faces_.won = {LevelMapLayout::NodeFace("ui/level_node_star1"),
                  LevelMapLayout::NodeFace("ui/level_node_star2"),
                  LevelMapLayout::NodeFace("ui/level_node_star3")};
}

void LevelMapScreen::Start() {
    // The progress is read once the player-data manager has run, which it has by the time
    // any screen first runs; so the page of the next level is taken here.
    PlayerProgress& progress = services().progress();
    // pages_ comes first: page_ is clamped by it, and laying out the page needs both.
    pages_ = PagesFor(services().gameCatalogue().TOTAL_LEVEL_IN_GAME);
    page_ = PageOfNextLevel(progress.Record().GetTotalPlayerLevel(), pages_);
    for (const engine::Ref<engine::Button>* button :
         {&widgets_.mapNext, &widgets_.mapBack, &widgets_.shop, &widgets_.videoReward,
          &widgets_.settings, &widgets_.upgrade, &widgets_.bugReport})
        Bind(**button);
    FillPage(page_);
    widgets_.totalStars->SetText(std::to_string(progress.Record().GetTotalStar()));
}

void LevelMapScreen::Update() {
    rayDegrees_ -= kRayDegreesPerFrame;
    widgets_.ray->transform().SetLocalRotation(rayDegrees_);
}

void LevelMapScreen::Pressed(engine::Button& button) {
    if (!services().tutorialGate().Allows()) return;
    if (&button == widgets_.mapNext.Get()) {
        // TurnPage plays its own sound, so the arrows play none here.
        TurnPage(+1);
    } else if (&button == widgets_.mapBack.Get()) {
        TurnPage(-1);
    } else if (&button == widgets_.shop.Get()) {
        Sound(SOUND::ui_click_next);
        services().popups().Show(POP_UP::shop);
    } else if (&button == widgets_.videoReward.Get()) {
        Sound(SOUND::ui_click_next);
        services().popups().Show(POP_UP::video_reward);
    } else if (&button == widgets_.settings.Get()) {
        Sound(SOUND::ui_click_next);
        services().popups().Show(POP_UP::setting);
    } else if (&button == widgets_.upgrade.Get()) {
        Sound(SOUND::ui_click_next);
        services().scenes().ChangeTo(SCENE::Upgrade);
    } else if (&button == widgets_.bugReport.Get()) {
        Sound(SOUND::ui_click_next);
        services().links().ReportEmail();
    }
}

bool LevelMapScreen::Back() {
    if (DifficultiesShow()) return difficulties_.Back();
    if (!services().tutorialGate().Allows()) return false;
    Sound(SOUND::ui_click_back);
    services().scenes().ChangeTo(SCENE::Menu);
    return true;
}

bool LevelMapScreen::Confirm() {
    if (DifficultiesShow()) return difficulties_.Confirm();
    LevelNode* next = MarkedNode();
    if (!next) return false;
    next->Press();
    return true;
}

LevelNode* LevelMapScreen::MarkedNode() const {
    LevelNode* marked = nullptr;
    for (const engine::Ref<LevelNode>& node : nodes_) {
        // No early exit: a later match replaces an earlier one, as in LayOutPage. Null means the
        // page holds no open node without stars.
        if (node->IsOpen() && node->stars() <= 0) marked = node.Get();
    }
    return marked;
}

bool LevelMapScreen::DifficultiesShow() const {
    return difficulties_.gameObject().activeSelf();
}

void LevelMapScreen::ShowDifficulties() {
    difficulties_.gameObject().SetActive(true);
    difficulties_.ShowInfo();
}

void LevelMapScreen::TurnPage(int step) {
    if (step == 0) return;
    Sound(step > 0 ? SOUND::ui_click_next : SOUND::ui_click_back);
    // C++ remainders keep the sign, so pages_ is added back: from page 0 of 3 a step of -1 gives
    // -1, then 2. From page 2 a step of +1 wraps to 0.
    page_ = ((page_ + step) % pages_ + pages_) % pages_;
    FillPage(page_);
}

void LevelMapScreen::FillPage(int page) {
    // A page asked for while the last one is still being laid out replaces it.
    if (!filling_.IsNull()) StopRoutine(filling_);
    filling_ = StartRoutine(LayOutPage(page));
}

engine::Routine LevelMapScreen::LayOutPage(int page) {
    // Moved away first, so the ray stays out of sight if no node on the page qualifies.
    widgets_.ray->transform().SetLocalPosition(kRayAway);
    co_await engine::WaitForSecondsRealtime{kRayAwaySeconds};
    for (std::size_t i = 0; i < nodes_.size(); ++i) {
        LevelNode& node = *nodes_[i];
        // Init comes before the queries below, which must see the node's new level. On page 2 the
        // node at index 4 gets level 34.
        node.Init(page * kLevelsPerPage + static_cast<int>(i));
        // The road ends where the levels do.
        if (engine::GameObject* leg = widgets_.legs[i].Get()) leg->SetActive(!node.IsBlank());
        // The ray marks the level to play next: open and not yet won (the last such node,
        // should there be several).
        if (node.IsOpen() && node.stars() <= 0)
            widgets_.ray->transform().SetLocalPosition(node.transform().localPosition());
    }
    widgets_.pageCount->SetText(std::to_string(page + 1) + "/" + std::to_string(pages_));
    pagePop_.Play();
    // Clears the handle so that the next FillPage has no finished routine to stop.
    filling_ = {};
}

}  // namespace game
