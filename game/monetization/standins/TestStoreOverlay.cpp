#include "game/monetization/standins/TestStoreOverlay.h"

#include "engine/render/Letterbox.h"
#include "engine/time/Time.h"
#include "game/screens/ui/TableWords.h"
#include "game/screens/ui/UiBuilder.h"

namespace game {

engine::GameObject& TestStoreOverlay::Create(engine::Transform& canvas, TextTable& t,
                                             StoreAnswer answer) {
    using namespace ui;
    const engine::Vec2 screen{engine::Letterbox::kReferenceWidth,
                              engine::Letterbox::kReferenceHeight};
    const engine::Color white = engine::Color::White();
    Widgets w;
    engine::GameObject& root = UiBuilder::Build(
        &canvas,
        Group(kName, {}, screen)
            .Hidden()
            .With({
                Dim(),
                Board("board", "ui/board_small", {1000, 800}, {0, -50}),
                Ribbon("title", "ui/ribbon_gray", {0, 340}, Words::Of(t, "store.title")),
                Label("txtProduct", "", {0, 190}, {860, 70}, kButtonSize).Keep(w.product),
                Label("txtPrice", "", {0, 115}, {860, 60}, kBodySize).Ink(kGold).Keep(w.price),
                Label("txtNotice", Words::Of(t, "store.notice"), {0, 30}, {860, 100}, kBodySize)
                    .Wrapped(),
                Label("txtStatus", "", {0, -110}, {860, 70}, kButtonSize).Keep(w.status),
                Group("objButtons", {0, kClosingRowY})
                    .With({
                        Press("buDecline", "ui/button_wood", {-330, 0}, {280, 110})
                            .Caption(Words::Of(t, "store.cancel"), kButtonSize, white)
                            .Keep(w.decline),
                        Press("buApprove", "ui/button_gold", {0, 0}, {300, 120})
                            .Caption(Words::Of(t, "store.approve"))
                            .Keep(w.approve),
                        Press("buFail", "ui/button_red", {330, 0}, {280, 110})
                            .Sliced()
                            .Caption(Words::Of(t, "store.fail"), kBodySize, white)
                            .Keep(w.fail),
                    })
                    .Keep(w.buttons),
            }));
    root.AddComponent<TestStoreOverlay>(t, answer, w);
    return root;
}

void TestStoreOverlay::Awake() {
    Bind(*widgets_.approve);
    Bind(*widgets_.decline);
    Bind(*widgets_.fail);
    SetKeys(widgets_.decline.Get(), widgets_.approve.Get());
}

bool TestStoreOverlay::Ask(Question question, std::function<void(StoreAnswer)> answered) {
    if (open_) return false;
    open_ = true;
    answered_ = std::move(answered);
    waited_ = 0.0f;
    gameObject().SetActive(true);
    TextTable& texts = *texts_;
    // The pack's name as it reads now: the player may have changed the language since.
    const std::string name = question.nameKey.empty() ? question.id : texts.Get(question.nameKey);
    ui::TableWords::Say(*widgets_.product,
                        ui::Words::Of(texts, "store.buy", {name, std::to_string(question.gems)}));
    ui::TableWords::Say(*widgets_.price, ui::Words::Of(texts, "store.price", {question.price}));
    ui::TableWords::Say(*widgets_.status, "");
    widgets_.buttons->SetActive(true);
    return true;
}

void TestStoreOverlay::Close() {
    open_ = false;
    answered_ = nullptr;
    gameObject().SetActive(false);
}

void TestStoreOverlay::Update() {
    if (!answered_ || answer_ == StoreAnswer::player) return;
    waited_ += engine::Time::unscaledDeltaTime();
    if (waited_ >= kAutoAnswerSeconds) Answer(answer_);
}

void TestStoreOverlay::Pressed(engine::Button& button) {
    if (&button == widgets_.approve.Get()) {
        Answer(StoreAnswer::approve);
    } else if (&button == widgets_.decline.Get()) {
        Answer(StoreAnswer::decline);
    } else if (&button == widgets_.fail.Get()) {
        Answer(StoreAnswer::fail);
    }
}

void TestStoreOverlay::Answer(StoreAnswer answer) {
    if (!answered_) return;
    std::function<void(StoreAnswer)> answered = std::move(answered_);
    answered_ = nullptr;
    widgets_.buttons->SetActive(false);
    ui::TableWords::Say(*widgets_.status, ui::Words::Of(*texts_, answer == StoreAnswer::approve
                                                                     ? "store.paying"
                                                                     : "store.processing"));
    answered(answer);
}

}  // namespace game
