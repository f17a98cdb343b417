#pragma once
// The frames of an effect's picture shown one after another from each showing: a spark, a
// burst of blood, an explosion, fire. Once through it holds its last frame, or starts again
// when it loops (fire, a flame that burns on).

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"

namespace game {

class Flipbook : public engine::Component {
public:
    using Frames = std::vector<std::shared_ptr<const engine::Sprite>>;

    Flipbook(Frames frames, float framesPerSecond, bool loop)
        : frames_(std::move(frames)), framesPerSecond_(framesPerSecond), loop_(loop) {}

    void Awake() override { renderer_ = gameObject().GetComponent<engine::SpriteRenderer>(); }
    void OnEnable() override;
    void Update() override;

private:
    void ShowFrame(std::size_t frame);

private:
    Frames frames_;
    float framesPerSecond_;
    bool loop_;
    engine::Ref<engine::SpriteRenderer> renderer_;
    float age_ = 0.0f;
    std::size_t shown_ = 0;
};

}  // namespace game
