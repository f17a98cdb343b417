#pragma once
// A floating damage number: "-" and the blow, rising from where the zombie was hit and fading
// as it goes. Its life timer hides it (back to the text_blood pool).

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/TextMesh.h"

namespace game {

class DamageNumber : public engine::Component {
public:
    // How the number moves over its life (its look).
    struct Motion {
        float rise = 0.9f;  // world units over `seconds`
        float seconds = 0.8f;
        float drift = 0.25f;  // at most this far sideways, chosen at each showing
    };

    // Drawn by `text`, moving as `motion` says.
    DamageNumber(engine::Ref<engine::TextMesh> text, Motion motion)
        : text_(std::move(text)), motion_(motion) {}

    void OnEnable() override;
    void Update() override;

    // Shows "-" followed by the blow.
    void Show(int blow);

    [[nodiscard]] const engine::Ref<engine::TextMesh>& text() const { return text_; }

private:
    engine::Ref<engine::TextMesh> text_;
    Motion motion_;
    float age_ = 0.0f;
    float drift_ = 0.0f;
    engine::Vec3 start_{};
    engine::Color color_ = engine::Color::White();
};

}  // namespace game
