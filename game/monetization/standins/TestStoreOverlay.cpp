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
    engine::GameObject& root = UiBuilder::Build(
        &canvas,
        Group(kName, {}, screen)
            .Hidden()
            .With({
                Dim(),
                Board("board", "ui/board_small", {1000, 700}),
                Ribbon("title", "ui/ribbon_gray", {0, 340}, Words::Of(t, "store.title")),
                Label("txtProduct", "", {0, 190}, {860, 70}, kButtonSize),
                Label("txtPrice", "", {0, 115}, {860, 60}, kBodySize).Ink(kGold),
                Label("txtNotice", Words::Of(t, "store.notice"), {0, 30}, {860, 100}, kBodySize)
                    .Wrapped(),
                Label("txtStatus", "", {0, -110}, {860, 70}, kButtonSize),
                Group("objButtons", {0, -110})
                    .With({
                        Press("buDecline", "ui/button_wood", {-200, 0})
                            .Caption(Words::Of(t, "store.cancel"), kButtonSize, white),
                        Press("buApprove", "ui/button_gold", {200, 0})
                            .Caption(Words::Of(t, "store.approve")),
                        Press("buFail", "ui/button_red", {0, -140}, {280, 90})
                            .Sliced()
                            .Caption(Words::Of(t, "store.fail"), kBodySize, white),
                    }),
            }));
    root.AddComponent<TestStoreOverlay>(t, answer);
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
    TextTable& texts = *texts_;
    // The pack's name as it reads now: the player may have changed the language since.
    const std::string name = question.nameKey.empty() ? question.id : texts.Get(question.nameKey);
    if (txtProduct)
        ui::TableWords::Say(
            *txtProduct, ui::Words::Of(texts, "store.buy", {name, std::to_string(question.gems)}));
    if (txtPrice)
        ui::TableWords::Say(*txtPrice, ui::Words::Of(texts, "store.price", {question.price}));
    if (txtStatus) ui::TableWords::Say(*txtStatus, "");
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
    if (txtStatus && texts_) {
        ui::TableWords::Say(*txtStatus, ui::Words::Of(*texts_, answer == StoreAnswer::approve
                                                                   ? "store.paying"
                                                                   : "store.processing"));
    }
    answered(answer);
}

}  // namespace game
