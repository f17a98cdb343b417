#include "game/screens/levelselection/LevelMapScreen.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "engine/platform/Log.h"
#include "engine/render/Letterbox.h"
#include "engine/resources/Resources.h"
#include "game/progress/PlayerProgress.h"
#include "game/screens/TutorialGate.h"
#include "game/screens/levelselection/LevelNode.h"
#include "game/screens/popups/CheckInPopup.h"
#include "game/screens/ui/SwipePages.h"
#include "game/screens/ui/UiBuilder.h"
#include "game/screens/widgets/Board.h"

namespace game {
namespace {

using namespace ui;

// The nodes of a page in level order, three rows of five read like a book, each row
// rising and falling a little along the path.
constexpr engine::Vec2 kMapAt{70, -20};
constexpr std::array<float, 5> kColumnX{-560, -280, 0, 280, 560};
constexpr std::array<float, 3> kRowY{270, 0, -270};
constexpr std::array<float, 5> kBob{-20, 18, -8, 22, -14};
constexpr engine::Vec2 kNodeSize{162, 180};
// The path's dashes between two nodes, and how far from a node's centre they stop.
constexpr float kDashEvery = 42.0f;
constexpr float kDashClear = 88.0f;
constexpr engine::Vec2 kDashSize{24, 9};
constexpr engine::Color kDashColor = engine::Color::FromRgb(0x9b4a2e, 0.85f);
constexpr float kRaySize = 340.0f;
// Far out of sight, where the ray waits while a page is laid out.
constexpr engine::Vec3 kRayAway{1000, 1000, 1000};

engine::Vec2 NodeAt(int slot) {
    const auto column = static_cast<std::size_t>(slot % 5);
    const auto row = static_cast<std::size_t>(slot / 5);
    return {kColumnX[column], kRowY[row] + kBob[column]};
}

// Dashes from one node to the next, so the levels read as one road: one leg a node, the leg
// that leads to it (the first node has none).
void AddPath(std::vector<UiNode>& out) {
    for (int slot = 1; slot < LevelMapScreen::kLevelsPerPage; ++slot) {
        const engine::Vec2 from = NodeAt(slot - 1), to = NodeAt(slot);
        const engine::Vec2 along = to - from;
        const float length = along.Length();
        const float degrees = std::atan2(along.y, along.x) * engine::kRadToDeg;
        std::vector<UiNode> dashes;
        for (float d = kDashClear; d <= length - kDashClear; d += kDashEvery) {
            const engine::Vec2 at = from + along * (d / length);
            dashes.push_back(Picture("dash", "", at, kDashSize).Tint(kDashColor).Rotated(degrees));
        }
        out.push_back(Group("leg" + std::to_string(slot + 1)).With(std::move(dashes)));
    }
}

UiNode Node() {
    return Press("buButtonLevel", "ui/level_node_locked", {}, kNodeSize)
        .NoPressedArt()
        .With({
            Label("txtLevel", "", {0, 18}, {130, 80}, 56.0f),
        });
}

UiNode SideButton(const char* name, const char* icon, float y) {
    return Press(name, "ui/button_round", {-830, y})
        .With({Picture("icon", icon, {0, 4}, {92, 92})});
}

UiNode Map() {
    std::vector<UiNode> path;
    AddPath(path);
    std::vector<UiNode> nodes;
    for (int slot = 0; slot < LevelMapScreen::kLevelsPerPage; ++slot) {
        UiNode node = Node();
        node.at = NodeAt(slot);
        nodes.push_back(std::move(node));
    }
    // The map catches presses between the nodes, so that a drag anywhere on it turns pages.
    return Group("map", kMapAt, {1500, 880})
        .Blocks()
        .With({
            Group("path").With(std::move(path)),
            Picture("tranRay", "ui/level_ray", {}, {kRaySize, kRaySize})
                .Tint(kGold.WithAlpha(0.8f)),
            Group("GROUP_LEVEL_BUTTONS").With(std::move(nodes)),
        });
}

UiNode Difficulties() {
    const engine::Color white = engine::Color::White();
    return Group(DifficultyPopup::kName, {},
                 {engine::Letterbox::kReferenceWidth, engine::Letterbox::kReferenceHeight})
        .Hidden()
        .With({
            Dim(),
            ui::Board("board", "ui/board_large", {1240, 760}),
            Picture("ribbon", "ui/board_title", {0, 370}, {640, 150})
                .Sliced()
                .With({Label("txtLevel", "", {0, 8}, {420, 90}, kButtonSize)}),
            Press("buClose", "ui/button_close", {570, 320}),
            Group("preview", {-250, 50})
                .With({
                    Picture("frame", "ui/board_inset", {}, {624, 366}).Sliced(),
                    Picture("sprBackgroundLevel", "", {}, {576, 324}),
                    Picture("sprFrameBackground", "", {}, {576, 324}),
                }),
            Picture("imaStarOfLevel", "ui/stars_0", {-250, -240}),
            Group("choices", {330, 0})
                .With({
                    Picture("m_tranOfButtonChoose", "ui/choose_marker", {0, 200}),
                    Press("buEasy", "ui/difficulty_easy", {0, 200})
                        .NoPressedArt()
                        .Caption("简单", kButtonSize, white),
                    Press("buNormal", "ui/difficulty_normal_lock", {0, 45})
                        .NoPressedArt()
                        .Caption("普通", kButtonSize, white),
                    Press("buNightmare", "ui/difficulty_nightmare_lock", {0, -110})
                        .NoPressedArt()
                        .Caption("噩梦", kButtonSize, white),
                }),
            IconPress("buStart", "ui/button_gold", {330, -270}, "icons/play", "开始"),
        });
}

std::shared_ptr<const engine::Sprite> Face(const char* name) {
    return UiBuilder::Art(name, kNodeSize);
}

}  // namespace

engine::Ref<LevelMapScreen> LevelMapScreen::Instance;

void LevelMapScreen::BuildScene() {
    const engine::Vec2 screen{engine::Letterbox::kReferenceWidth,
                              engine::Letterbox::kReferenceHeight};
    engine::GameObject& root = UiScreen::BuildCanvas(
        Group(kName, {}, screen)
            .With({
                Picture("background", "title/map_bg", {}, screen),
                Map(),
                Press("buMapBack", "ui/button_arrow_back", {-690, -20}),
                Press("buMapNext", "ui/button_arrow_next", {840, -20}),
                SideButton("buShop", "icons/shop", 330),
                SideButton("buVideoReward", "icons/video", 170),
                SideButton("buSetting", "icons/settings", 10),
                SideButton("buUpgrade", "icons/upgrade", -150),
                SideButton("buBugReport", "icons/report", -310),
                game::Board::Layout("buGem", {690, 430}),
                Picture("starCounter", "ui/counter_star", {290, 430})
                    .With({
                        Label("txtTotalStar", "", {40, 0}, {220, 70}, kBodySize + 4.0f)
                            .Ink(kGold)
                            .Align(engine::HorizontalAlign::Left),
                    }),
                Picture("pagePlate", "ui/board_title", {70, -470}, {300, 90})
                    .Sliced()
                    .With({Label("txtCountMap", "", {0, 4}, {240, 60}, kBodySize)}),
                Difficulties(),
            }),
        engine::Color::FromRgb(0x3b2a4d));
    UiBuilder::FindObject(root, "buGem")->AddComponent<game::Board>();
    UiBuilder::FindObject(root, DifficultyPopup::kName)->AddComponent<DifficultyPopup>();
    engine::GameObject* map = UiBuilder::FindObject(root, "map");
    map->AddComponent<PagePop>();
    map->AddComponent<SwipePages>([](int step) {
        LevelMapScreen* self = Instance.Get();
        if (self && TutorialGate::Allows()) self->TurnPage(step);
    });
    if (engine::GameObject* group = UiBuilder::FindObject(root, "GROUP_LEVEL_BUTTONS")) {
        for (engine::Transform* node : group->transform().children())
            node->gameObject().AddComponent<LevelNode>();
    }
    root.AddComponent<LevelMapScreen>();
}

int LevelMapScreen::PagesFor(int totalLevels) {
    return std::max(1, (totalLevels + kLevelsPerPage - 1) / kLevelsPerPage);
}

int LevelMapScreen::PageOfNextLevel(int levelsCompleted, int totalPages) {
    return std::clamp(levelsCompleted / kLevelsPerPage, 0, std::max(0, totalPages - 1));
}

void LevelMapScreen::Awake() {
    if (!Instance) Instance = this;
    POPUP_DIFFICUFT = UiBuilder::FindObject(gameObject(), DifficultyPopup::kName);
    if (POPUP_DIFFICUFT) m_DifficuftPopup = POPUP_DIFFICUFT->GetComponent<DifficultyPopup>();
    GROUP_LEVEL_BUTTONS = UiBuilder::FindObject(gameObject(), "GROUP_LEVEL_BUTTONS");
    tranRay = UiBuilder::FindObject(gameObject(), "tranRay");
    if (engine::GameObject* map = UiBuilder::FindObject(gameObject(), "map"))
        m_animatorOfLevelBoard = map->GetComponent<PagePop>();
    txtCountMap = UiBuilder::Find<engine::Text>(gameObject(), "txtCountMap");
    txtTotalStar = UiBuilder::Find<engine::Text>(gameObject(), "txtTotalStar");
    sprCurrentLevelSprite = Face("ui/level_node");
    sprLockedLevelSprite = Face("ui/level_node_locked");
    SPRITE_OF_LEVEL = {Face("ui/level_node_star1"), Face("ui/level_node_star2"),
                       Face("ui/level_node_star3")};
}

void LevelMapScreen::Start() {
    // The progress is read once the player-data manager has run, which it has by the time
    // any screen first runs; so the page of the next level is taken here.
    PlayerProgress* data = PlayerProgress::Instance.Get();
    iTotalMap = PagesFor(data ? data->TOTAL_LEVEL_IN_GAME : 0);
    iIndexOfMap =
        PageOfNextLevel(data ? data->THE_DATA_PLAYER().GetTotalPlayerLevel() : 0, iTotalMap);

    buMapNext = BindButton("buMapNext");
    buMapBack = BindButton("buMapBack");
    buShop = BindButton("buShop");
    buVideoReward = BindButton("buVideoReward");
    buSetting = BindButton("buSetting");
    buUpgrade = BindButton("buUpgrade");
    buBugReport = BindButton("buBugReport");
    iTotalLevelButton =
        GROUP_LEVEL_BUTTONS ? static_cast<int>(GROUP_LEVEL_BUTTONS->transform().childCount()) : 0;
    FillPage(iIndexOfMap);
    if (txtTotalStar && data)
        txtTotalStar->SetText(std::to_string(data->THE_DATA_PLAYER().GetTotalStar()));
    StartRoutine(IeCheckIn());
}

void LevelMapScreen::Update() {
    if (!tranRay) return;
    vEuler.z -= kRayDegreesPerFrame;
    tranRay->transform().SetLocalRotation(vEuler.z);
}

void LevelMapScreen::OnDestroy() {
    if (Instance.Get() == this) Instance.Reset();
}

void LevelMapScreen::SetButton(engine::Button& button) {
    PopupStack* manager = PopupStack::Instance.Get();
    if (!manager || !TutorialGate::Allows()) return;
    if (&button == buMapNext.Get()) {
        TurnPage(+1);
    } else if (&button == buMapBack.Get()) {
        TurnPage(-1);
    } else if (&button == buShop.Get()) {
        Sound(SOUND::ui_click_next);
        manager->Show(POP_UP::shop);
    } else if (&button == buVideoReward.Get()) {
        Sound(SOUND::ui_click_next);
        manager->Show(POP_UP::video_reward);
    } else if (&button == buSetting.Get()) {
        Sound(SOUND::ui_click_next);
        manager->Show(POP_UP::setting);
    } else if (&button == buUpgrade.Get()) {
        Sound(SOUND::ui_click_next);
        manager->LoadScene(SCENE::Upgrade);
    } else if (&button == buBugReport.Get()) {
        Sound(SOUND::ui_click_next);
        manager->ReportEmail();
    }
}

bool LevelMapScreen::Back() {
    if (DifficuftPopupShows()) return m_DifficuftPopup->Back();
    PopupStack* manager = PopupStack::Instance.Get();
    if (!manager || !TutorialGate::Allows()) return false;
    Sound(SOUND::ui_click_back);
    manager->LoadScene(SCENE::Menu);
    return true;
}

bool LevelMapScreen::Confirm() {
    if (DifficuftPopupShows()) return m_DifficuftPopup->Confirm();
    LevelNode* next = MarkedNode();
    if (!next || !next->buButtonLevel) return false;
    next->buButtonLevel->Click();
    return true;
}

LevelNode* LevelMapScreen::MarkedNode() const {
    if (!GROUP_LEVEL_BUTTONS || !tranRay) return nullptr;
    LevelNode* marked = nullptr;
    for (engine::Transform* child : GROUP_LEVEL_BUTTONS->transform().children()) {
        LevelNode* node = child->gameObject().GetComponent<LevelNode>();
        if (node && node->Unlock && node->iStar <= 0) marked = node;
    }
    return marked;
}

bool LevelMapScreen::DifficuftPopupShows() const {
    return POPUP_DIFFICUFT && POPUP_DIFFICUFT->activeSelf() && m_DifficuftPopup;
}

void LevelMapScreen::SetActiveDifficuftPopup(bool _active) {
    if (!POPUP_DIFFICUFT) return;
    POPUP_DIFFICUFT->SetActive(_active);
    if (_active && m_DifficuftPopup) m_DifficuftPopup->ShowInfo();
}

void LevelMapScreen::TurnPage(int step) {
    if (step == 0) return;
    Sound(step > 0 ? SOUND::ui_click_next : SOUND::ui_click_back);
    iIndexOfMap = ((iIndexOfMap + step) % iTotalMap + iTotalMap) % iTotalMap;
    FillPage(iIndexOfMap);
}

void LevelMapScreen::FillPage(int page) {
    // A page asked for while the last one is still being laid out replaces it.
    if (!filling_.IsNull()) StopRoutine(filling_);
    filling_ = StartRoutine(IeFillPage(page));
}

engine::Routine LevelMapScreen::IeFillPage(int page) {
    if (tranRay) tranRay->transform().SetLocalPosition(kRayAway);
    co_await engine::WaitForSecondsRealtime{kRayAwaySeconds};
    if (GROUP_LEVEL_BUTTONS) {
        int j = 0;
        for (engine::Transform* child : GROUP_LEVEL_BUTTONS->transform().children()) {
            LevelNode* node = child->gameObject().GetComponent<LevelNode>();
            if (!node) continue;
            node->Init(page * iTotalLevelButton + j++);
            // The road ends where the levels do.
            if (engine::GameObject* leg =
                    UiBuilder::FindObject(gameObject(), "path/leg" + std::to_string(j)))
                leg->SetActive(!node->IsBlank());
            // The ray marks the level to play next: open and not yet won (the last such
            // node, should there be several).
            if (tranRay && node->Unlock && node->iStar <= 0)
                tranRay->transform().SetLocalPosition(child->localPosition());
        }
    }
    if (txtCountMap)
        txtCountMap->SetText(std::to_string(page + 1) + "/" + std::to_string(iTotalMap));
    if (m_animatorOfLevelBoard) m_animatorOfLevelBoard->Play();
    filling_ = {};
}

engine::Routine LevelMapScreen::IeCheckIn() {
    co_await engine::WaitForSecondsRealtime{kCheckInDelay};
    PlayerProgress* data = PlayerProgress::Instance.Get();
    PopupStack* manager = PopupStack::Instance.Get();
    // Leaving the map already: the calendar would show behind the fade. The next visit
    // offers it.
    if (!data || !manager || manager->bLoadingScene) co_return;
    const PlayerData& player = data->THE_DATA_PLAYER();
    // Nothing is claimed here: a day put away without taking its reward is offered again.
    if (!player.IsReadyToGetCheckIn()) co_return;
    const int day = player.iCurrentDay + 1;
    engine::GameObject* popup = manager->PopupObject(POP_UP::check_in);
    CheckInPopup* calendar = popup ? popup->GetComponent<CheckInPopup>() : nullptr;
    if (!calendar || !calendar->HoldsDay(day)) {
        // Every day of the calendar has been claimed.
        engine::Log::Info("CHECK IN: day ", day + 1, " lies past the calendar");
        co_return;
    }
    Sound(SOUND::ui_wood_board);
    manager->Show(POP_UP::check_in);
}

}  // namespace game
