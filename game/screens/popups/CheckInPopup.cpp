#include "game/screens/popups/CheckInPopup.h"

#include <algorithm>
#include <array>
#include <string>

#include "engine/resources/Resources.h"
#include "game/progress/PlayerProgress.h"
#include "game/screens/TutorialGate.h"
#include "game/screens/ui/UiBuilder.h"

namespace game {
namespace {

using namespace ui;

constexpr std::array<float, CheckInPopup::kDaysPerPage> kTileX{-440, -147, 147, 440};
constexpr engine::Vec2 kTileSize{250, 317};

// One day: the rays behind it, then the tile with its words, icon, tick and marker (placed
// where the tile's art leaves room for them).
UiNode Day(float x) {
    return Group("day", {x, 10})
        .With({
            Picture("objRay", "ui/level_ray", {}, {440, 440}).Tint(kGold.WithAlpha(0.85f)).Hidden(),
            Press("buGetReward", "ui/checkin_tile", {}, kTileSize)
                .NoPressedArt()
                .With({
                    Label("txtDay", "", {0, 126}, {220, 50}, kBodySize),
                    Picture("imaIcon", "", {0, -8}, {130, 130}),
                    Picture("tick", "ui/checkin_check", {0, -8}, {120, 120}).Hidden(),
                    Label("txtValue", "", {0, -108}, {220, 60}, kButtonSize).Ink(kGold),
                    Picture("objNote", "ui/checkin_note", {104, 140}, {80, 80}).Hidden(),
                }),
        });
}

}  // namespace

engine::Ref<CheckInPopup> CheckInPopup::Instance;

engine::GameObject& CheckInPopup::Create(engine::Transform& canvas) {
    std::vector<UiNode> days;
    for (float x : kTileX)
        days.push_back(Day(x));
    engine::GameObject& root = UiBuilder::Build(
        &canvas, Group("check_in")
                     .Hidden()
                     .With({
                         Dim(),
                         Board("board", "ui/board_large", {1300, 720}),
                         Ribbon("title", "ui/board_title", {0, 345}, "每日签到"),
                         Press("buClose", "ui/button_close", {600, 300}),
                         Group("page").With(std::move(days)),
                         Press("buBackPage", "ui/button_arrow_back", {-640, 10}),
                         Press("buNextPage", "ui/button_arrow_next", {640, 10}),
                         Picture("pagePlate", "ui/board_title", {0, -300}, {300, 90})
                             .Sliced()
                             .With({Label("txtCountPage", "", {0, 4}, {240, 60}, kBodySize)}),
                     }));
    UiBuilder::FindObject(root, "page")->AddComponent<PagePop>();
    for (engine::Transform* day : UiBuilder::FindObject(root, "page")->transform().children())
        day->gameObject().AddComponent<Track>();
    root.AddComponent<CheckInPopup>();
    return root;
}

void CheckInPopup::Awake() {
    if (!Instance) Instance = this;
    txtCountPage = UiBuilder::Find<engine::Text>(gameObject(), "txtCountPage");
    buClose = BindButton("buClose");
    buNextPage = BindButton("buNextPage");
    buBackPage = BindButton("buBackPage");
    SetKeys(buClose.Get(), nullptr);
    if (engine::GameObject* page = UiBuilder::FindObject(gameObject(), "page")) {
        m_animator = page->GetComponent<ui::PagePop>();
        for (engine::Transform* day : page->transform().children()) {
            if (Track* track = day->gameObject().GetComponent<Track>())
                LIST_TRACK.emplace_back(track);
        }
    }
    iTotalTrack = static_cast<int>(LIST_TRACK.size());
    iTotalReward = static_cast<int>(LIST_REWARD.size());
    // A last page that is not full still has its page.
    iMaxPage = std::max(1, (iTotalReward + kDaysPerPage - 1) / kDaysPerPage);
    sprTile = engine::Resources::Load<engine::Sprite>("ui/checkin_tile");
    sprTileToday = engine::Resources::Load<engine::Sprite>("ui/checkin_tile_today");
    sprTileClaimed = engine::Resources::Load<engine::Sprite>("ui/checkin_tile_claimed");
}

void CheckInPopup::OnEnable() {
    PlayerProgress* data = PlayerProgress::Instance.Get();
    const PlayerData* player = data ? &data->Record() : nullptr;
    iCurrentDay = player ? player->iCurrentDay + 1 : 0;
    bClaimDue = player && player->IsReadyToGetCheckIn();
    // The page that holds the day on offer, never a page past the calendar's last.
    iCurrentPage =
        std::clamp(static_cast<int>(static_cast<float>(iCurrentDay) * 0.25f), 0, iMaxPage - 1);
    ShowTrack(iCurrentPage);
}

void CheckInPopup::Update() {
    vEuler.z -= kRayDegreesPerFrame;
    for (const auto& track : LIST_TRACK) {
        if (track && track->objRay) track->objRay->transform().SetLocalRotation(vEuler.z);
    }
}

void CheckInPopup::OnDestroy() {
    if (Instance.Get() == this) Instance.Reset();
}

void CheckInPopup::SetButton(engine::Button& button) {
    if (!TutorialGate::Allows()) return;
    if (&button == buNextPage.Get()) {
        iCurrentPage = (iCurrentPage + 1) % iMaxPage;
        ShowTrack(iCurrentPage);
    } else if (&button == buBackPage.Get()) {
        iCurrentPage = (iCurrentPage + iMaxPage - 1) % iMaxPage;
        ShowTrack(iCurrentPage);
    } else if (&button == buClose.Get()) {
        Sound(SOUND::ui_click_back);
        // Put away without a word. Nothing was claimed, so the map offers the day again.
        gameObject().SetActive(false);
    }
}

bool CheckInPopup::Confirm() {
    Track* track = ClaimableTrack();
    if (!track || !track->buGetReward) return false;
    track->buGetReward->Click();
    return true;
}

void CheckInPopup::ShowTrack(int _page) {
    if (m_animator) m_animator->Play();
    if (txtCountPage)
        txtCountPage->SetText(std::to_string(_page + 1) + "/" + std::to_string(iMaxPage));
    for (int i = 0; i < iTotalTrack; ++i) {
        if (Track* track = LIST_TRACK[static_cast<std::size_t>(i)].Get())
            track->Init(_page * kDaysPerPage + i);
    }
}

bool CheckInPopup::HoldsDay(int day) const {
    return day >= 0 && day < static_cast<int>(LIST_REWARD.size());
}

bool CheckInPopup::IsClaimable(int day) const {
    return bClaimDue && day == iCurrentDay && HoldsDay(day);
}

CheckInPopup::Track* CheckInPopup::ClaimableTrack() const {
    for (const auto& track : LIST_TRACK) {
        if (track && track->m_reward && IsClaimable(track->iDay)) return track.Get();
    }
    return nullptr;
}

}  // namespace game
