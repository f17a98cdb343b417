/*
 * Asks the player to confirm a test purchase and passes on a single answer, from a button or from
 * a preset choice after a short wait. Two things carry its state: `open_` says that the window is
 * taken, and `answered_` holds the callback until the answer is given. Between the answer and
 * Close the window stays up with a status text and refuses new questions. The store closes it when
 * it delivers the report.
 */
#include "game/monetization/standins/TestStoreOverlay.h"

#include "engine/render/Letterbox.h"
#include "engine/time/Time.h"
#include "game/screens/ui/UiBuilder.h"

namespace game {

// Builds the window hidden. Each Keep stores a widget's reference in `w`, so the component can be
// added only after Build has filled it.
engine::GameObject& TestStoreOverlay::Create(engine::Transform& canvas, StoreAnswer answer) {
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
                Board("board", "ui/board_small", {1000, 700}),
                Ribbon("title", "ui/ribbon_gray", {0, 340}, "测试商店"),
                Label("txtProduct", "", {0, 190}, {860, 70}, kButtonSize).Keep(w.product),
                Label("txtPrice", "", {0, 115}, {860, 60}, kBodySize).Ink(kGold).Keep(w.price),
                Label("txtNotice", "这是测试商店: 不扣钱, 不连网络, 只有宝石是真的。", {0, 30},
                      {860, 100}, kBodySize)
                    .Wrapped(),
                Label("txtStatus", "", {0, -110}, {860, 70}, kButtonSize).Keep(w.status),
                Group("objButtons", {0, -110})
                    .With({
                        Press("buDecline", "ui/button_wood", {-200, 0})
                            .Caption("取消", kButtonSize, white)
                            .Keep(w.decline),
                        Press("buApprove", "ui/button_gold", {200, 0})
                            .Caption("确认购买")
                            .Keep(w.approve),
                        Press("buFail", "ui/button_red", {0, -140}, {280, 90})
                            .Sliced()
                            .Caption("模拟失败", kBodySize, white)
                            .Keep(w.fail),
                    })
                    .Keep(w.buttons),
            }));
    root.AddComponent<TestStoreOverlay>(answer, w);
    return root;
}

void TestStoreOverlay::Awake() {
    Bind(*widgets_.approve);
    Bind(*widgets_.decline);
    Bind(*widgets_.fail);
    SetKeys(widgets_.decline.Get(), widgets_.approve.Get());
}

bool TestStoreOverlay::Ask(Question question, std::function<void(StoreAnswer)> answered) {
    // False leaves the current question and its callback untouched; the store then refuses the
    // purchase as unavailable.
    if (open_) return false;
    open_ = true;
    answered_ = std::move(answered);
    // Restarted for each question, or an automatic answer would count the time spent on an earlier
    // one.
    waited_ = 0.0f;
    gameObject().SetActive(true);
    widgets_.product->SetText("购买 " + question.product + "?");
    widgets_.price->SetText("价格: " + question.price + " (测试, 不扣款)");
    widgets_.status->SetText("");
    widgets_.buttons->SetActive(true);
    return true;
}

// Dropping the callback means that a question closed without an answer is never answered.
void TestStoreOverlay::Close() {
    open_ = false;
    answered_ = nullptr;
    gameObject().SetActive(false);
}

void TestStoreOverlay::Update() {
    // An empty `answered_` means there is no question or it already has its answer, so the preset
    // choice is given once per question. With `player` only the buttons answer.
    if (!answered_ || answer_ == StoreAnswer::player) return;
    // Adds up unscaled frame time, so the wait goes on while the game's time is stopped.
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
    // A second press finds the callback gone and does nothing.
    if (!answered_) return;
    // The callback is taken out before it is called, so whatever it sets off already finds the
    // question answered. The explicit null is needed because a moved-from std::function is not
    // guaranteed to be empty.
    std::function<void(StoreAnswer)> answered = std::move(answered_);
    answered_ = nullptr;
    widgets_.buttons->SetActive(false);
    widgets_.status->SetText(answer == StoreAnswer::approve ? "正在付款..." : "正在处理...");
    // Called last, when the window already shows its waiting state, so nothing here can overwrite
    // what the callback changes.
    answered(answer);
}

}  // namespace game
