/*
 * Chooses the picture from the time since the last showing instead of counting updates, so a long
 * frame skips pictures and the effect keeps its speed.
 */
#include "game/battle/effects/Flipbook.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/time/Time.h"

namespace game {

void Flipbook::OnEnable() {
    age_ = 0.0f;
    ShowFrame(0);
}

void Flipbook::Update() {
    if (frames_.empty()) return;
    age_ += engine::Time::deltaTime();
    auto frame = static_cast<std::size_t>(age_ * framesPerSecond_);
    // With 8 frames, index 10 shows frame 2 when looping and holds frame 7 otherwise.
    frame = loop_ ? frame % frames_.size() : std::min(frame, frames_.size() - 1);
    if (frame != shown_) ShowFrame(frame);
}

void Flipbook::ShowFrame(std::size_t frame) {
    shown_ = frame;
    engine::SpriteRenderer* renderer = renderer_.Get();
    if (renderer && frame < frames_.size()) renderer->SetSprite(frames_[frame]);
}

}  // namespace game
