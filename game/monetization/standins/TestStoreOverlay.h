#pragma once
// The test store's window over the whole game: it names the pack and its price, says plainly
// that this store is a test and takes no money, and asks the player to confirm (buApprove),
// cancel (buDecline) or make the payment fail (buFail). Once answered it shows that the
// store is at work until the store closes it with its report.
//
// Chosen at start-up, it can also answer by itself a second after it asks.

#include <functional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "game/monetization/standins/StandInChoice.h"
#include "game/screens/UiPanel.h"

namespace game {

class TestStoreOverlay final : public UiPanel {
public:
    using StoreAnswer = StandInChoice::StoreAnswer;

    static constexpr const char* kName = "TestStore";
    static constexpr float kAutoAnswerSeconds = 1.0f;

    struct Question {
        std::string product;  // the pack, as the store lists it
        std::string price;
    };

    // The window's parts, as its table builds them.
    struct Widgets {
        engine::Ref<engine::Button> approve;
        engine::Ref<engine::Button> decline;
        engine::Ref<engine::Button> fail;
        engine::Ref<engine::Text> product;
        engine::Ref<engine::Text> price;
        engine::Ref<engine::Text> status;
        engine::Ref<engine::GameObject> buttons;
    };

    static engine::GameObject& Create(engine::Transform& canvas, StoreAnswer answer);

    TestStoreOverlay(StoreAnswer answer, const Widgets& widgets)
        : answer_(answer), widgets_(widgets) {}

    // Asks; `answered` hears the answer once (approve, decline or fail). False while another
    // question stands.
    bool Ask(Question question, std::function<void(StoreAnswer)> answered);
    // The store has answered: the window goes.
    void Close();
    [[nodiscard]] bool open() const { return open_; }

    void Awake() override;
    void Update() override;
    void Pressed(engine::Button& button) override;

private:
    void Answer(StoreAnswer answer);

private:
    StoreAnswer answer_;
    Widgets widgets_;
    std::function<void(StoreAnswer)> answered_;
    bool open_ = false;
    float waited_ = 0.0f;
};

}  // namespace game
