#include "game/screens/popups/VictoryPopup.h"

#include <array>
#include <string>

#include "engine/ui/Image.h"
#include "game/foundation/EventHub.h"
#include "game/foundation/Vocabulary.h"
#include "game/progress/PlayerProgress.h"
#include "game/screens/ScreenManager.h"
#include "game/screens/popups/RewardPopup.h"
#include "game/screens/ui/TurningRay.h"
#include "game/screens/ui/UiBuilder.h"

namespace game {
namespace {

// Where the three stars sit on the board, the middle one raised and larger.
constexpr std::array<engine::Vec2, 3> kStarAt{{{-190, 60}, {0, 100}, {190, 60}}};
constexpr std::array<float, 3> kStarSize{150, 190, 150};
// The sound each star is stamped with, first to third.
constexpr std::array<vocab::SoundPlayer::SOUND, 3> kStarSound{
    vocab::SoundPlayer::SOUND::sfx_gun_ak, vocab::SoundPlayer::SOUND::sfx_gun_ar15,
    vocab::SoundPlayer::SOUND::sfx_gun_shotgun};

ui::UiNode Star(int i, const char* name, const char* sprite) {
    auto at = static_cast<std::size_t>(i);
    return ui::Picture(name + std::to_string(i + 1), sprite, kStarAt[at],
                       {kStarSize[at], kStarSize[at]});
}

}  // namespace

engine::GameObject& VictoryPopup::Create(engine::Transform& canvas) {
    using namespace ui;
    std::vector<UiNode> stars;
    for (int i = 0; i < 3; ++i)
        stars.push_back(Star(i, "slot", "ui/star_empty"));
    for (int i = 0; i < 3; ++i)
        stars.push_back(Star(i, "star", "ui/star").Hidden());
    engine::GameObject& root = UiBuilder::Build(
        &canvas, Group("victory").Hidden().With({
                     Dim(),
                     Picture("m_tranOfRay", "ui/level_ray", {0, 80}, {1100, 1100})
                         .Tint(kGold.WithAlpha(0.6f)),
                     Board("board", "ui/board_large", {1000, 660}),
                     Ribbon("title", "ui/board_title", {0, 330}, "胜利!"),
                     Label("txtLevel", "", {0, 230}, {600, 80}, kTitleSize * 0.8f).Ink(kGold),
                     Group("stars").With(std::move(stars)),
                     Label("txtHint", "防线守住了!", {0, -90}, {700, 60}, kBodySize),
                     IconPress("buRate", "ui/button_wood", {-200, -220}, "icons/like", "评价",
                               engine::Color::White()),
                     Press("buContinue", "ui/button_gold", {200, -220}).Caption("继续"),
                 }));
    UiBuilder::FindObject(root, "m_tranOfRay")->AddComponent<TurningRay>();
    root.AddComponent<VictoryPopup>();
    return root;
}

void VictoryPopup::Awake() {
    buContinue = BindButton("buContinue");
    buRate = BindButton("buRate");
    txtLevel = ui::UiBuilder::Find<engine::Text>(gameObject(), "txtLevel");
    m_tranOfRay = ui::UiBuilder::FindObject(gameObject(), "m_tranOfRay");
    for (int i = 1; i <= 3; ++i)
        LIST_STAR.emplace_back(ui::UiBuilder::FindObject(gameObject(), "star" + std::to_string(i)));
    SetKeys(buContinue.Get(), buContinue.Get());
}

void VictoryPopup::OnEnable() {
    Sound(SOUND::ui_wood_board);
    StopMusic();
    Sound(SOUND::ui_victory);
    askRating_ = false;
    EventHub::OnHidePopup.Subscribe(this, &VictoryPopup::HandleHidePopup);
    StartRoutine(IeStars());
}

void VictoryPopup::OnDisable() {
    EventHub::OnHidePopup.Unsubscribe(this, &VictoryPopup::HandleHidePopup);
    if (PlayerProgress* data = PlayerProgress::Instance.Get()) data->SaveDataPlayer();
}

void VictoryPopup::HandleHidePopup(POP_UP _popup) {
    if (_popup != POP_UP::reward || !askRating_) return;
    askRating_ = false;
    if (PopupStack* manager = PopupStack::Instance.Get()) manager->Show(POP_UP::rate);
}

bool VictoryPopup::ContinueIsWhite() const {
    auto* image = buContinue ? buContinue->gameObject().GetComponent<engine::Image>() : nullptr;
    return image && image->color() == engine::Color::White();
}

void VictoryPopup::SetButton(engine::Button& _button) {
    PopupStack* manager = PopupStack::Instance.Get();
    if (!manager) return;
    if (&_button == buContinue.Get()) {
        if (!ContinueIsWhite() || manager->IsShowing(POP_UP::reward)) return;
        StartMusic();
        Sound(SOUND::ui_click_next);
        manager->LoadScene(PopupStack::SCENE::LevelSelection);
    } else if (&_button == buRate.Get()) {
        Sound(SOUND::ui_click_next);
        PlayerProgress* data = PlayerProgress::Instance.Get();
        if (data && data->GAME_INFO()) manager->LoadLink(data->GAME_INFO()->strLinkLike);
    }
}

engine::Routine VictoryPopup::IeStars() {
    PlayerProgress* data = PlayerProgress::Instance.Get();
    if (!data) co_return;
    SetContinueColor(kGrey);
    PlayerData& player = data->THE_DATA_PLAYER();
    const int stars = data->CalculateStar();
    if (txtLevel) txtLevel->SetText("LEVEL " + std::to_string(player.iCurrentLevel + 1));
    if (data->eMode == PlayerProgress::MODE::Release) {
        const int won = player.GetTotalPlayerLevel();
        player.SetStar(player.iCurrentLevel, stars);
        askRating_ =
            won < kLevelsBeforeRating && player.GetTotalPlayerLevel() >= kLevelsBeforeRating;
    }
    for (const auto& star : LIST_STAR) {
        if (star) star->SetActive(false);
    }
    const RewardData* reward = nullptr;
    if (auto member = VictoryRewardOf(player.CURRENT_DIFFICUFT)) reward = data->GetReward(*member);

    co_await engine::WaitForSecondsRealtime{kBeforeStars};
    if (stars >= 1 && stars <= 3) {
        for (int i = 0; i < stars; ++i) {
            co_await engine::WaitForSecondsRealtime{kBetweenStars};
            if (const auto& star = LIST_STAR[static_cast<std::size_t>(i)]) star->SetActive(true);
            Sound(kStarSound[static_cast<std::size_t>(i)]);
        }
    }
    co_await engine::WaitForSecondsRealtime{kAfterStars};

    SetContinueColor(engine::Color::White());
    Sound(SOUND::ui_wood_board);
    if (PopupStack* manager = PopupStack::Instance.Get()) {
        manager->Show(POP_UP::reward);
        RewardPopup::SetReward(reward);
    }
}

void VictoryPopup::SetContinueColor(engine::Color color) {
    if (!buContinue) return;
    if (auto* image = buContinue->gameObject().GetComponent<engine::Image>())
        image->SetColor(color);
}

}  // namespace game
