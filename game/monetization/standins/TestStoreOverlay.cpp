#include "game/monetization/standins/TestStoreOverlay.h"

#include "engine/render/Letterbox.h"
#include "engine/time/Time.h"
#include "game/screens/ui/UiBuilder.h"

namespace game {

engine::GameObject& TestStoreOverlay::Create(engine::Transform& canvas, StoreAnswer answer) {
    using namespace ui;
    const engine::Vec2 screen{engine::Letterbox::kReferenceWidth,
                              engine::Letterbox::kReferenceHeight};
    const engine::Color white = engine::Color::White();
    engine::GameObject& root = UiBuilder::Build(
        &canvas, Group(kName, {}, screen)
                     .Hidden()
                     .With({
                         Dim(),
                         Board("board", "ui/board_small", {1000, 800}, {0, -50}),
                         Ribbon("title", "ui/ribbon_gray", {0, 340}, "测试商店"),
                         Label("txtProduct", "", {0, 190}, {860, 70}, kButtonSize),
                         Label("txtPrice", "", {0, 115}, {860, 60}, kBodySize).Ink(kGold),
                         Label("txtNotice", "这是测试商店: 不扣钱, 不连网络, 只有宝石是真的。",
                               {0, 30}, {860, 100}, kBodySize)
                             .Wrapped(),
                         Label("txtStatus", "", {0, -110}, {860, 70}, kButtonSize),
                         Group("objButtons", {0, kClosingRowY})
                             .With({
                                 Press("buDecline", "ui/button_wood", {-330, 0}, {280, 110})
                                     .Caption("取消", kButtonSize, white),
                                 Press("buApprove", "ui/button_gold", {0, 0}, {300, 120})
                                     .Caption("确认购买"),
                                 Press("buFail", "ui/button_red", {330, 0}, {280, 110})
                                     .Sliced()
                                     .Caption("模拟失败", kBodySize, white),
                             }),
                     }));
    root.AddComponent<TestStoreOverlay>(answer);
    return root;
}

void TestStoreOverlay::Awake() {
    buApprove = BindButton("buApprove");
    buDecline = BindButton("buDecline");
    buFail = BindButton("buFail");
    txtProduct = ui::UiBuilder::Find<engine::Text>(gameObject(), "txtProduct");
    txtPrice = ui::UiBuilder::Find<engine::Text>(gameObject(), "txtPrice");
    txtStatus = ui::UiBuilder::Find<engine::Text>(gameObject(), "txtStatus");
    objButtons = ui::UiBuilder::FindObject(gameObject(), "objButtons");
    SetKeys(buDecline.Get(), buApprove.Get());
}

bool TestStoreOverlay::Ask(Question question, std::function<void(StoreAnswer)> answered) {
    if (open_) return false;
    open_ = true;
    answered_ = std::move(answered);
    fWaited_ = 0.0f;
    gameObject().SetActive(true);
    if (txtProduct) txtProduct->SetText("购买 " + question.product + "?");
    if (txtPrice) txtPrice->SetText("价格: " + question.price + " (测试, 不扣款)");
    if (txtStatus) txtStatus->SetText("");
    if (objButtons) objButtons->SetActive(true);
    return true;
}

void TestStoreOverlay::Close() {
    open_ = false;
    answered_ = nullptr;
    gameObject().SetActive(false);
}

void TestStoreOverlay::Update() {
    if (!answered_ || answer_ == StoreAnswer::player) return;
    fWaited_ += engine::Time::unscaledDeltaTime();
    if (fWaited_ >= kAutoAnswerSeconds) Answer(answer_);
}

void TestStoreOverlay::Pressed(engine::Button& button) {
    if (&button == buApprove.Get()) {
        Answer(StoreAnswer::approve);
    } else if (&button == buDecline.Get()) {
        Answer(StoreAnswer::decline);
    } else if (&button == buFail.Get()) {
        Answer(StoreAnswer::fail);
    }
}

void TestStoreOverlay::Answer(StoreAnswer answer) {
    if (!answered_) return;
    std::function<void(StoreAnswer)> answered = std::move(answered_);
    answered_ = nullptr;
    if (objButtons) objButtons->SetActive(false);
    if (txtStatus)
        txtStatus->SetText(answer == StoreAnswer::approve ? "正在付款..." : "正在处理...");
    answered(answer);
}

}  // namespace game
