#include "game/screens/popups/RatePopup.h"

#include <array>

#include "game/progress/PlayerProgress.h"
#include "game/screens/ScreenManager.h"
#include "game/screens/ui/UiBuilder.h"

namespace game {
namespace {

struct Question {
    const char* question;
    const char* yes;
    const char* no;
};

// By TYLE value.
constexpr std::array<Question, 3> kQuestions{{
    {"Enjoying this game?", "YES", "NO REALLY"},
    {"Would you mind giving us some feedback?", "OK, SURE", "NO, THANKS"},
    {"How about a rating on store, then?", "OK, SURE", "NO, THANKS"},
}};

void SetCaption(engine::Button* button, const char* words) {
    if (!button) return;
    if (auto* caption = ui::UiBuilder::Find<engine::Text>(button->gameObject(), "Caption")) {
        caption->SetText(words);
    }
}

}  // namespace

engine::GameObject& RatePopup::Create(engine::Transform& canvas) {
    using namespace ui;
    engine::GameObject& root = UiBuilder::Build(
        &canvas, Group("rate").Hidden().With({
                     Dim(),
                     Board("board", "ui/board_small", {880, 480}),
                     Ribbon("title", "ui/board_title", {0, 240}, "评价"),
                     Picture("paper", "ui/board_paper", {0, 40}, {640, 200}).Sliced(),
                     Label("txtContent", "", {0, 40}, {580, 160}, kBodySize + 4.0f)
                         .Ink(kInk, 0.0f)
                         .Wrapped(),
                     Press("buNot", "ui/button_wood", {-200, -150}).Caption("", 36.0f),
                     Press("buYes", "ui/button_gold", {200, -150}).Caption("", 36.0f),
                 }));
    root.AddComponent<RatePopup>();
    return root;
}

void RatePopup::Awake() {
    buYes = BindButton("buYes");
    buNot = BindButton("buNot");
    txtContent = ui::UiBuilder::Find<engine::Text>(gameObject(), "txtContent");
    SetKeys(buNot.Get(), buYes.Get());
}

void RatePopup::OnEnable() {
    eTyle = TYLE::EnjoyingThisGame;
    ShowText();
}

void RatePopup::SetButton(engine::Button& button) {
    if (&button == buYes.Get()) ButtonYes();
    if (&button == buNot.Get()) ButtonNot();
}

void RatePopup::ShowText() {
    const Question& q = kQuestions[static_cast<std::size_t>(EnumValue(eTyle))];
    if (txtContent) txtContent->SetText(q.question);
    SetCaption(buYes.Get(), q.yes);
    SetCaption(buNot.Get(), q.no);
}

void RatePopup::ButtonYes() {
    Sound(SOUND::ui_click_next);
    PopupStack* manager = PopupStack::Instance.Get();
    switch (eTyle) {
        case TYLE::EnjoyingThisGame:
            eTyle = TYLE::HowAboutARating;
            ShowText();
            return;
        case TYLE::WouldYouMindGivingUsSomeFeedback:
            if (manager) manager->ReportEmail();
            break;
        case TYLE::HowAboutARating: {
            PlayerProgress* data = PlayerProgress::Instance.Get();
            if (manager && data && data->GAME_INFO()) {
                manager->LoadLink(data->GAME_INFO()->strLinkLike);
            }
            break;
        }
    }
    Hide();
}

void RatePopup::ButtonNot() {
    Sound(SOUND::ui_click_back);
    if (eTyle == TYLE::EnjoyingThisGame) {
        eTyle = TYLE::WouldYouMindGivingUsSomeFeedback;
        ShowText();
        return;
    }
    Hide();
}

}  // namespace game
