#pragma once
// Shows a button's pressed picture while a finger holds it, and its own picture otherwise.

#include <memory>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace game::ui {

class PressedLook final : public engine::Component {
public:
    // Gives a button of the interface's art the face `sprite` (and its pressed face).
    static void Dress(engine::GameObject& button, std::string_view sprite);

    PressedLook(std::shared_ptr<const engine::Sprite> normal,
                std::shared_ptr<const engine::Sprite> pressed);

    // Gives the button another face (a confirm button that turns red for a danger).
    void SetSprites(std::shared_ptr<const engine::Sprite> normal,
                    std::shared_ptr<const engine::Sprite> pressed);

    void Awake() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    void Show(bool pressed);

    std::shared_ptr<const engine::Sprite> normal_;
    std::shared_ptr<const engine::Sprite> pressed_;
    engine::Ref<engine::Button> button_;
    engine::Ref<engine::Image> image_;
    bool showingPressed_ = false;
};

}  // namespace game::ui
