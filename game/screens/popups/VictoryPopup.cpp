/*
 * Runs the victory screen: it records the level's stars, reveals them one by one and then hands
 * over the reward. OnEnable starts RevealStars, which saves the result before its first wait and
 * whitens the continue button after its last. That button's colour is the state Pressed checks
 * before leaving for level selection. The rating question goes through askRating_: RevealStars
 * sets it, and HandleHidePopup acts on it when the reward popup closes.
 */
#include "game/screens/popups/VictoryPopup.h"

#include <string>

#include "game/catalogue/GameCatalogue.h"
#include "game/foundation/EventHub.h"
#include "game/foundation/Vocabulary.h"
#include "game/progress/PlayerProgress.h"
#include "game/screens/LinkOpener.h"
#include "game/screens/PopupStack.h"
#include "game/screens/RewardRoute.h"
#include "game/screens/SceneChanger.h"
#include "game/screens/ui/TurningRay.h"
#include "game/screens/ui/UiBuilder.h"
#include "game/services/GameServices.h"

namespace game {
namespace {

// Where the three stars sit on the board, the middle one raised and larger.
constexpr std::array<engine::Vec2, 3> kStarAt{{{-190, 60}, {0, 100}, {190, 60}}};
// Shares its index with kStarAt and kStarSound, so the three tables must keep the same length and
// order.
constexpr std::array<float, 3> kStarSize{150, 190, 150};
// The sound each star is stamped with, first to third.
constexpr std::array<vocab::SoundPlayer::SOUND, 3> kStarSound{
    vocab::SoundPlayer::SOUND::sfx_gun_ak, vocab::SoundPlayer::SOUND::sfx_gun_ar15,
    vocab::SoundPlayer::SOUND::sfx_gun_shotgun};

// Serves for both the empty slots and the won stars, so each star lands exactly on its slot. For i
// = 1 the name ends in 2, at {0, 100} and 190 wide.
ui::UiNode Star(std::size_t i, const char* name, const char* sprite) {
    return ui::Picture(name + std::to_string(i + 1), sprite, kStarAt[i],
                       {kStarSize[i], kStarSize[i]});
}

}  // namespace

engine::GameObject& VictoryPopup::Create(engine::Transform& canvas, GameServices& services) {
    using namespace ui;
    Widgets w;
    std::vector<UiNode> stars;
    for (std::size_t i = 0; i < 3; ++i)
        stars.push_back(Star(i, "slot", "ui/star_empty"));
    for (std::size_t i = 0; i < 3; ++i)
        stars.push_back(Star(i, "star", "ui/star").Hidden().Keep(w.stars[i]));
    engine::GameObject& root = UiBuilder::Build(
        &canvas,
        Group("victory").Hidden().With({
            Dim(),
            Picture("m_tranOfRay", "ui/level_ray", {0, 80}, {1100, 1100})
                .Tint(kGold.WithAlpha(0.6f))
                .Keep(w.ray),
            Board("board", "ui/board_large", {1000, 660}),
            Ribbon("title", "ui/board_title", {0, 330}, "胜利!"),
            Label("txtLevel", "", {0, 230}, {600, 80}, kTitleSize * 0.8f).Ink(kGold).Keep(w.level),
            Group("stars").With(std::move(stars)),
            Label("txtHint", "防线守住了!", {0, -90}, {700, 60}, kBodySize),
            IconPress("buRate", "ui/button_wood", {-200, -220}, "icons/like", "评价",
                      engine::Color::White())
                .Keep(w.rate),
            Press("buContinue", "ui/button_gold", {200, -220})
                .Caption("继续")
                .Keep(w.next)
                .Keep(w.nextFace),
        }));
    w.ray->AddComponent<TurningRay>();
    root.AddComponent<VictoryPopup>(services, w);
    return root;
}

void VictoryPopup::Awake() {
    Bind(*widgets_.next);
    Bind(*widgets_.rate);
    SetKeys(widgets_.next.Get(), widgets_.next.Get());
}

void VictoryPopup::OnEnable() {
    Sound(SOUND::ui_wood_board);
    StopMusic();
    Sound(SOUND::ui_victory);
    // Cleared before the routine starts, since the routine may set it. The subscription also comes
    // first, so the closing of the reward popup is heard.
    askRating_ = false;
    EventHub::OnHidePopup.Subscribe(this, &VictoryPopup::HandleHidePopup);
    StartRoutine(RevealStars());
}

void VictoryPopup::OnDisable() {
    // Pairs with the subscription in OnEnable, so a closed victory screen does not answer to later
    // rewards.
    EventHub::OnHidePopup.Unsubscribe(this, &VictoryPopup::HandleHidePopup);
    services().progress().ProgressChanged();
}

void VictoryPopup::HandleHidePopup(POP_UP popup) {
    if (popup != POP_UP::reward || !askRating_) return;
    // Cleared before the question is shown, so one victory asks at most once.
    askRating_ = false;
    services().popups().Show(POP_UP::rate);
}

bool VictoryPopup::ContinueIsWhite() const {
    // The tint doubles as the flag that the reveal is over; changing these colours changes when
    // the player may continue.
    return widgets_.nextFace->color() == engine::Color::White();
}

void VictoryPopup::Pressed(engine::Button& button) {
    if (&button == widgets_.next.Get()) {
        // Ignored during the reveal and while the reward is on view, so the scene cannot change
        // under an untaken reward.
        if (!ContinueIsWhite() || services().popups().IsShowing(POP_UP::reward)) return;
        // OnEnable stopped the music, so it is started again on the way out.
        StartMusic();
        Sound(SOUND::ui_click_next);
        services().scenes().ChangeTo(SceneChanger::SCENE::LevelSelection);
    } else if (&button == widgets_.rate.Get()) {
        Sound(SOUND::ui_click_next);
        if (const InfoGame* info = services().gameCatalogue().GameInfo())
            services().links().Open(info->strLinkLike);
    }
}

engine::Routine VictoryPopup::RevealStars() {
    PlayerProgress& progress = services().progress();
    widgets_.nextFace->SetColor(kGrey);
    PlayerData& player = progress.Record();
    const int stars = player.StarsForVictory();
    // Levels are stored from zero: index 0 reads "LEVEL 1".
    widgets_.level->SetText("LEVEL " + std::to_string(player.iCurrentLevel + 1));
    if (services().gameCatalogue().eMode == GameCatalogue::MODE::Release) {
        // Counted before SetStar so that crossing the threshold can be seen. If it were 5, going
        // from 4 to 5 would ask for a rating, while a total already at 5 would not. Outside
        // Release mode no stars are recorded here and nothing is asked.
        const int won = player.GetTotalPlayerLevel();
        player.SetStar(player.iCurrentLevel, stars);
        askRating_ =
            won < kLevelsBeforeRating && player.GetTotalPlayerLevel() >= kLevelsBeforeRating;
    }
    // The popup can be opened again, so stars shown last time are put away first.
    for (const auto& star : widgets_.stars)
        star->SetActive(false);
    // Stays null when the difficulty has no victory reward, and is passed on like that at the end.
    const RewardData* reward = nullptr;
    if (auto member = VictoryRewardOf(player.CURRENT_DIFFICULTY))
        reward = services().gameCatalogue().GetReward(*member);

    co_await engine::WaitForSecondsRealtime{kBeforeStars};
    // Guards the three-entry tables: a count outside 1 to 3 reveals nothing, but the routine still
    // goes on to the reward. Two stars mean two waits, then indexes 0 and 1.
    if (stars >= 1 && stars <= 3) {
        for (std::size_t i = 0; i < static_cast<std::size_t>(stars); ++i) {
            co_await engine::WaitForSecondsRealtime{kBetweenStars};
            widgets_.stars[i]->SetActive(true);
            Sound(kStarSound[i]);
        }
    }
    co_await engine::WaitForSecondsRealtime{kAfterStars};

    // Unlocked before the reward is shown; from then on Pressed relies on its check for the reward
    // popup.
    widgets_.nextFace->SetColor(engine::Color::White());
    Sound(SOUND::ui_wood_board);
    services().rewards().Show(reward);
}

}  // namespace game
