#pragma once
// Shows a button's pressed picture while a finger holds it, and its own picture otherwise.

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace game::ui {

class PressedLook final : public engine::Component {
public:
    PressedLook(std::shared_ptr<const engine::Sprite> normal,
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
