#pragma once
// The little settle of a board when a new page is laid on it: the board is drawn a touch
// smaller and grows back to its size in a fifth of a second. It counts real time, so it
// plays over a paused battle as well. Playing it again starts it over from where it is.

#include "engine/core/Component.h"

namespace game::ui {

class PagePop final : public engine::Component {
public:
    static constexpr float kSeconds = 0.2f;
    static constexpr float kStartScale = 0.94f;

    void Play();
    void Update() override;
    void OnDisable() override;

    [[nodiscard]] bool playing() const { return left_ > 0.0f; }

private:
    void SetScale(float scale);

private:
    float left_ = 0.0f;
};

}  // namespace game::ui
