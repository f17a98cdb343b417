#pragma once
// A banner that announces something and gets out of the way: shown, it stands for a moment,
// fades and hides itself (the last-wave banner, over the field the player is shooting at).

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/UiElement.h"

namespace game {

class FadingBanner : public engine::Component {
public:
    static constexpr float kStands = 2.5f;  // seconds of game time before it fades
    static constexpr float kFades = 0.6f;

    void Awake() override;
    void OnEnable() override;
    void Update() override;

private:
    void SetAlpha(float alpha);

private:
    std::vector<engine::Ref<engine::UiElement>> parts_;
    float age_ = 0.0f;
};

}  // namespace game
