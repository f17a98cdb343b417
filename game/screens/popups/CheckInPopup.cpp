/*
 * Builds the check-in calendar, decides which day may be claimed and keeps its four tiles filled.
 * OfferClaimedDay has to be called before the popup is enabled, because OnEnable compares the
 * offered day with the saved one and then uses the offer up. The result, held in dayOnOffer_ and
 * claimDue_, is what the tiles are judged by through IsClaimable. The same four tiles serve every
 * page: ShowPage gives them new day indexes instead of building others.
 */
#include "game/screens/popups/CheckInPopup.h"

#include <algorithm>
#include <string>

#include "engine/resources/Resources.h"
#include "game/catalogue/GameCatalogue.h"
#include "game/foundation/EventHub.h"
#include "game/progress/PlayerProgress.h"
#include "game/screens/ui/UiBuilder.h"
#include "game/services/GameServices.h"
#include "game/services/TutorialGate.h"

namespace game {
namespace {

using namespace ui;

// Tile centres, about 293 apart, so tiles 250 wide keep a gap of some 43. The array takes its size
// from kDaysPerPage: raise that without adding positions here and the extra tiles land at x 0.
constexpr std::array<float, CheckInPopup::kDaysPerPage> kTileX{-440, -147, 147, 440};
constexpr engine::Vec2 kTileSize{250, 317};

// One day: the rays behind it, then the tile with its words, icon, tick and marker (placed
// where the tile's art leaves room for them).
UiNode Day(float x, engine::Ref<engine::GameObject>& object, CheckInDay::Widgets& out) {
    return Group("day", {x, 10})
        .With({
            Picture("objRay", "ui/level_ray", {}, {440, 440})
                .Tint(kGold.WithAlpha(0.85f))
                .Hidden()
                .Keep(out.ray),
            Press("buGetReward", "ui/checkin_tile", {}, kTileSize)
                .NoPressedArt()
                .With({
                    Label("txtDay", "", {0, 126}, {220, 50}, kBodySize).Keep(out.day),
                    Picture("imaIcon", "", {0, -8}, {130, 130}).Keep(out.icon),
                    Picture("tick", "ui/checkin_check", {0, -8}, {120, 120})
                        .Hidden()
                        .Keep(out.tick),
                    Label("txtValue", "", {0, -108}, {220, 60}, kButtonSize)
                        .Ink(kGold)
                        .Keep(out.value),
                    Picture("objNote", "ui/checkin_note", {104, 140}, {80, 80})
                        .Hidden()
                        .Keep(out.note),
                })
                .Keep(out.button)
                .Keep(out.face),
        })
        .Keep(object);
}

}  // namespace

engine::GameObject& CheckInPopup::Create(engine::Transform& canvas, GameServices& services) {
    Widgets w;
    // Kept apart from w.days, because the CheckInDay components can only be made once the calendar
    // they refer to exists.
    std::array<engine::Ref<engine::GameObject>, kDaysPerPage> dayObjects;
    std::array<CheckInDay::Widgets, kDaysPerPage> days;
    std::vector<UiNode> tiles;
    for (std::size_t i = 0; i < kDaysPerPage; ++i)
        tiles.push_back(Day(kTileX[i], dayObjects[i], days[i]));
    engine::Ref<engine::GameObject> page;
    engine::GameObject& root = UiBuilder::Build(
        &canvas, Group("check_in")
                     .Hidden()
                     .With({
                         Dim(),
                         Board("board", "ui/board_large", {1300, 720}),
                         Ribbon("title", "ui/board_title", {0, 345}, "每日签到"),
                         Press("buClose", "ui/button_close", {600, 300}).Keep(w.close),
                         Group("page").With(std::move(tiles)).Keep(page),
                         Press("buBackPage", "ui/button_arrow_back", {-640, 10}).Keep(w.backPage),
                         Press("buNextPage", "ui/button_arrow_next", {640, 10}).Keep(w.nextPage),
                         Picture("pagePlate", "ui/board_title", {0, -300}, {300, 90})
                             .Sliced()
                             .With({Label("txtCountPage", "", {0, 4}, {240, 60}, kBodySize)
                                        .Keep(w.pageCount)}),
                     }));
    // Has to come before the popup component is added: its constructor copies w, so a page set
    // later would not reach it.
    w.page = &page->AddComponent<PagePop>();
    auto& calendar =
        root.AddComponent<CheckInPopup>(services, w, services.gameCatalogue().CheckInCalendar());
    // Each tile asks the calendar about its day.
    for (std::size_t i = 0; i < kDaysPerPage; ++i) {
        // Written into the calendar's own widgets_, since w was already copied.
        calendar.widgets_.days[i] =
            &dayObjects[i]->AddComponent<CheckInDay>(services, calendar, days[i]);
    }
    return root;
}

// Takes the records by value and moves them in, so the popup owns them. A tile keeps a pointer to
// its day's record; adding or removing records while tiles show would leave that pointer dangling.
CheckInPopup::CheckInPopup(GameServices& services, const Widgets& widgets,
                           std::vector<RewardData> calendar)
    : UiPopup(services, POP_UP::check_in), widgets_(widgets), calendar_(std::move(calendar)) {}

void CheckInPopup::Awake() {
    Bind(*widgets_.close);
    Bind(*widgets_.nextPage);
    Bind(*widgets_.backPage);
    // No button is given for confirming: Confirm looks up the tile to press instead.
    SetKeys(widgets_.close.Get(), nullptr);
    tile_ = engine::Resources::Load<engine::Sprite>("ui/checkin_tile");
    tileToday_ = engine::Resources::Load<engine::Sprite>("ui/checkin_tile_today");
    tileClaimed_ = engine::Resources::Load<engine::Sprite>("ui/checkin_tile_claimed");
}

void CheckInPopup::OnEnable() {
    const int claimed = services().progress().Record().iCurrentDay;
    // Only the showing that follows the map's claim offers the day; once put away it is spent.
    claimDue_ = offeredDay_ == claimed;
    // Used up on the first showing, so opening the calendar again with the same saved day offers
    // nothing.
    offeredDay_.reset();
    // With saved day 5 and day 5 offered, day 5 is on offer and 5 * 0.25 gives page 1. With no
    // offer the empty optional equals no number, so day 6 comes next but cannot be claimed.
    dayOnOffer_ = claimDue_ ? claimed : claimed + 1;
    // The page that holds the day on offer, never a page past the calendar's last.
    page_ = std::clamp(static_cast<int>(static_cast<float>(dayOnOffer_) * 0.25f), 0, Pages() - 1);
    ShowPage(page_);
}

void CheckInPopup::Update() {
    // A step per frame, not per second: a full turn takes 1200 frames. The tiles share one angle,
    // so a page change does not make the rays jump.
    rayDegrees_ -= kRayDegreesPerFrame;
    for (const engine::Ref<CheckInDay>& day : widgets_.days)
        day->TurnRays(rayDegrees_);
}

void CheckInPopup::Pressed(engine::Button& button) {
    // Asked before anything else, so a refused press changes neither the page nor the popup,
    // closing included.
    if (!services().tutorialGate().Allows()) return;
    if (&button == widgets_.nextPage.Get()) {
        page_ = (page_ + 1) % Pages();
        ShowPage(page_);
    } else if (&button == widgets_.backPage.Get()) {
        // Pages() is added first because the remainder of a negative number is negative in C++:
        // with 7 pages, page 0 goes to (0 + 6) % 7 = 6, the last.
        page_ = (page_ + Pages() - 1) % Pages();
        ShowPage(page_);
    } else if (&button == widgets_.close.Get()) {
        Sound(SOUND::ui_click_back);
        // Put away without a word: the day was claimed as it was offered, and is spent.
        gameObject().SetActive(false);
        // Posted after the popup is switched off, so whoever hears it finds the calendar already
        // put away.
        EventHub::PostCheckInPutAway();
    }
}

// Goes through the tile's own Press. Returns false when nothing is due or when the player has
// paged away from the day to claim.
bool CheckInPopup::Confirm() {
    CheckInDay* tile = ClaimableTile();
    if (!tile) return false;
    tile->Press();
    return true;
}

// Page 1 of 7 reads "2/7" and gives the tiles days 4 to 7. Tiles past the calendar's end get an
// index too and find no reward there. The caller sets page_ itself.
void CheckInPopup::ShowPage(int page) {
    widgets_.page->Play();
    widgets_.pageCount->SetText(std::to_string(page + 1) + "/" + std::to_string(Pages()));
    for (std::size_t i = 0; i < widgets_.days.size(); ++i)
        widgets_.days[i]->Init(page * kDaysPerPage + static_cast<int>(i));
}

// Rounds up: 30 days give 33 / 4 = 8 pages. An empty calendar still counts one, which keeps the
// clamp in OnEnable and the remainders in Pressed valid.
int CheckInPopup::Pages() const {
    // A last page that is not full still has its page.
    return std::max(1, (static_cast<int>(calendar_.size()) + kDaysPerPage - 1) / kDaysPerPage);
}

bool CheckInPopup::HoldsDay(int day) const {
    return day >= 0 && day < static_cast<int>(calendar_.size());
}

// HoldsDay matters once the saved day has run past the calendar's end: such a day may be on offer
// yet has no record to pay.
bool CheckInPopup::IsClaimable(int day) const {
    return claimDue_ && day == dayOnOffer_ && HoldsDay(day);
}

// Claimable wins over claimed, so a tile with both flags set wears today's face.
std::shared_ptr<const engine::Sprite> CheckInPopup::TileFace(bool claimable, bool claimed) const {
    return claimable ? tileToday_ : claimed ? tileClaimed_ : tile_;
}

// Reads what the last ShowPage put in the tiles, so only the page shown is searched.
CheckInDay* CheckInPopup::ClaimableTile() const {
    for (const engine::Ref<CheckInDay>& day : widgets_.days) {
        if (day->HoldsReward() && IsClaimable(day->day())) return day.Get();
    }
    return nullptr;
}

}  // namespace game
