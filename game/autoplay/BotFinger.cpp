/*
 * Turns the bot's wishes into a queue of screen steps, and PlayNext feeds them to the engine's
 * input one at a time. The queuing methods only append, so down_ and at_ run ahead of what has
 * been injected, and each new step is chosen from how the queue will end.
 */
#include "game/autoplay/BotFinger.h"

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/UiElement.h"

namespace game {

void BotFinger::LimitTaps(float perSecond) {
    // 4 touches a second give a gap of 0.25 s; a rate of 0 or less gives no gap.
    tapGap_ = perSecond > 0.0f ? 1.0 / perSecond : 0.0;
}

bool BotFinger::PlayNext(double now) {
    if (steps_.empty()) return false;
    if (steps_.front().kind == Step::Kind::Down) {
        // Returning before the pop keeps the touch in front, so the steps behind it wait too and
        // their order holds.
        if (now - lastTouch_ < tapGap_) return true;
        lastTouch_ = now;
    }
    Step step = steps_.front();
    steps_.pop_front();
    if (const engine::Button* button = step.on.Get()) {
        if (const auto* area = button->gameObject().GetComponent<engine::UiElement>())
            step.screen = area->screenBounds().center();
        at_ = step.screen;
    }
    switch (step.kind) {
        case Step::Kind::Down:
            engine::Input::InjectFingerDown(step.screen);
            break;
        case Step::Kind::Move:
            engine::Input::InjectFingerMove(step.screen);
            break;
        case Step::Kind::Up:
            engine::Input::InjectFingerUp(step.screen);
            break;
        case Step::Kind::Wait:
            break;
    }
    return true;
}

void BotFinger::HoldAt(engine::Vec2 world) {
    engine::Vec2 screen = ScreenOf(world);
    // A second call before the first is played still queues a Move, since down_ already counts the
    // waiting Down.
    steps_.push_back({down_ ? Step::Kind::Move : Step::Kind::Down, screen, nullptr});
    at_ = screen;
    down_ = true;
}

void BotFinger::Lift() {
    if (!down_) return;
    steps_.push_back({Step::Kind::Up, at_, nullptr});
    down_ = false;
}

void BotFinger::Press(const engine::Button& button) {
    Lift();
    steps_.push_back({Step::Kind::Down, {}, &button});
    steps_.push_back({Step::Kind::Up, {}, &button});
}

void BotFinger::PressAndHold(engine::Vec2 world, int frames) {
    Lift();
    engine::Vec2 screen = ScreenOf(world);
    steps_.push_back({Step::Kind::Down, screen, nullptr});
    // Starts at 1 because the Down takes the first frame: 3 frames queue Down, Wait, Wait.
    for (int i = 1; i < frames; ++i)
        steps_.push_back({Step::Kind::Wait, screen, nullptr});
    at_ = screen;
    down_ = true;
}

engine::Vec2 BotFinger::ScreenOf(engine::Vec2 world) {
    engine::Camera* camera = engine::Camera::main();
    return camera ? camera->WorldToScreen({world.x, world.y, 0.0f}) : engine::Vec2{};
}

}  // namespace game
