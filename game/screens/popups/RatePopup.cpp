/*
 * Asks the player up to two questions in a row, reusing one set of widgets. question_ holds the
 * step: yes to the first question leads to the store question, no leads to the feedback question,
 * and any answer to the second closes the popup. Only a yes there opens something outside the
 * game.
 */
#include "game/screens/popups/RatePopup.h"

#include <array>

#include "game/catalogue/GameCatalogue.h"
#include "game/progress/PlayerProgress.h"
#include "game/screens/LinkOpener.h"
#include "game/screens/ui/TableWords.h"
#include "game/screens/ui/UiBuilder.h"
#include "game/services/GameServices.h"
#include "game/texts/TextTable.h"

namespace game {
namespace {

// Holds text keys, not words; ShowQuestion looks them up in the text table each time.
struct Question {
    const char* question;
    const char* yes;
    const char* no;
};

// By TYLE value: the text keys of the question and its answers.
constexpr std::array<Question, 3> kQuestions{{
    {"rate.enjoying", "rate.yes", "rate.no_really"},
    {"rate.feedback", "rate.ok_sure", "rate.no_thanks"},
    {"rate.store", "rate.ok_sure", "rate.no_thanks"},
}};

}  // namespace

engine::GameObject& RatePopup::Create(engine::Transform& canvas, GameServices& services) {
    using namespace ui;
    TextTable& t = services.texts();
    // The captions are kept as well as the buttons, because the answers' words change with the
    // question.
    Widgets w;
    engine::GameObject& root = UiBuilder::Build(
        &canvas, Group("rate").Hidden().With({
                     Dim(),
                     Board("board", "ui/board_small", {880, 480}),
                     Ribbon("title", "ui/board_title", {0, 240}, Words::Of(t, "rate.title")),
                     Picture("paper", "ui/board_paper", {0, 40}, {640, 200}).Sliced(),
                     Label("txtContent", "", {0, 40}, {580, 160}, kBodySize + 4.0f)
                         .Ink(kInk, 0.0f)
                         .Wrapped()
                         .Keep(w.question),
                     Press("buNot", "ui/button_wood", {-200, -150})
                         .Caption("", 36.0f)
                         .Keep(w.no)
                         .KeepCaption(w.noWords),
                     Press("buYes", "ui/button_gold", {200, -150})
                         .Caption("", 36.0f)
                         .Keep(w.yes)
                         .KeepCaption(w.yesWords),
                 }));
    root.AddComponent<RatePopup>(services, w);
    return root;
}

void RatePopup::Awake() {
    Bind(*widgets_.yes);
    Bind(*widgets_.no);
    // Backing out counts as no and confirming as yes, so backing out of the first question brings
    // up the feedback question.
    SetKeys(widgets_.no.Get(), widgets_.yes.Get());
}

void RatePopup::OnEnable() {
    // Starts over at each showing, wherever the last one ended.
    question_ = TYLE::EnjoyingThisGame;
    ShowQuestion();
}

void RatePopup::Pressed(engine::Button& button) {
    // Answering changes question_ but never which button was pressed, so one press gives one
    // answer.
    if (&button == widgets_.yes.Get()) AnswerYes();
    if (&button == widgets_.no.Get()) AnswerNo();
}

void RatePopup::ShowQuestion() {
    // The enum value is the row number, with no range check: a new TYLE value needs its row at the
    // same position in kQuestions.
    const Question& q = kQuestions[static_cast<std::size_t>(EnumValue(question_))];
    TextTable& texts = services().texts();
    ui::TableWords::Say(*widgets_.question, ui::Words::Of(texts, q.question));
    ui::TableWords::Say(*widgets_.yesWords, ui::Words::Of(texts, q.yes));
    ui::TableWords::Say(*widgets_.noWords, ui::Words::Of(texts, q.no));
}

void RatePopup::AnswerYes() {
    Sound(SOUND::ui_click_next);
    switch (question_) {
        case TYLE::EnjoyingThisGame:
            // Only the step and the words change; the popup stays open, hence the return past
            // Hide.
            question_ = TYLE::HowAboutARating;
            ShowQuestion();
            return;
        case TYLE::WouldYouMindGivingUsSomeFeedback:
            services().links().ReportEmail();
            break;
        case TYLE::HowAboutARating:
            // Without game info there is no link to open, yet the popup still closes.
            if (const InfoGame* info = services().gameCatalogue().GameInfo())
                services().links().Open(info->strLinkLike);
            break;
    }
    Hide();
}

// Mirrors AnswerYes: the first no asks for feedback instead, and a no to either follow-up question
// just closes.
void RatePopup::AnswerNo() {
    Sound(SOUND::ui_click_back);
    if (question_ == TYLE::EnjoyingThisGame) {
        question_ = TYLE::WouldYouMindGivingUsSomeFeedback;
        ShowQuestion();
        return;
    }
    Hide();
}

}  // namespace game
