/*
 * Polls the button once a frame in LateUpdate and swaps its image between two sprites.
 * showingPressed_ remembers which face this component last put up, and Show acts only when that
 * has to change. Dress and SetSprites replace the faces from outside.
 */
#include "game/screens/ui/PressedLook.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/resources/Resources.h"

namespace game::ui {

PressedLook::PressedLook(std::shared_ptr<const engine::Sprite> normal,
                         std::shared_ptr<const engine::Sprite> pressed)
    : normal_(std::move(normal)), pressed_(std::move(pressed)) {}

void PressedLook::SetSprites(std::shared_ptr<const engine::Sprite> normal,
                             std::shared_ptr<const engine::Sprite> pressed) {
    normal_ = std::move(normal);
    pressed_ = std::move(pressed);
    showingPressed_ = false;
    // Looked up afresh because image_ is empty until Awake has run.
    if (auto* image = gameObject().GetComponent<engine::Image>()) image->SetSprite(normal_);
}

void PressedLook::Dress(engine::GameObject& button, std::string_view sprite) {
    auto normal = engine::Resources::Load<engine::Sprite>(sprite);
    if (!normal) return;
    auto pressed = engine::Resources::Load<engine::Sprite>(std::string(sprite) + "_pressed");
    // Without this component or the pressed art, only the image changes. A component left with its
    // old faces then no longer recognises the picture, and Show leaves it alone.
    if (auto* look = button.GetComponent<PressedLook>(); look && pressed) {
        look->SetSprites(std::move(normal), std::move(pressed));
    } else if (auto* image = button.GetComponent<engine::Image>()) {
        image->SetSprite(std::move(normal));
    }
}

void PressedLook::Awake() {
    button_ = gameObject().GetComponent<engine::Button>();
    image_ = gameObject().GetComponent<engine::Image>();
}

void PressedLook::OnDisable() {
    // A button hidden while held gets no further LateUpdate, so its own face is put back here.
    Show(false);
}

void PressedLook::LateUpdate() {
    Show(button_ && button_->isPressed());
}

void PressedLook::Show(bool pressed) {
    if (pressed == showingPressed_ || !image_) return;
    // A picture changed by the screen itself (a switch turned off) is left alone.
    const auto& expected = showingPressed_ ? pressed_ : normal_;
    if (image_->sprite() != expected) return;
    showingPressed_ = pressed;
    image_->SetSprite(pressed ? pressed_ : normal_);
}

}  // namespace game::ui
