#include "game/autoplay/HumanAim.h"

#include <algorithm>

namespace game {
namespace {

using engine::Vec2;

// A zombie found this near where his zombie should have walked is taken for it.
constexpr float kSameZombie = 0.5f;

const ZombieSight* NearestTheLine(const std::vector<ZombieSight>& field) {
    auto nearest = std::min_element(field.begin(), field.end(),
                                    [](auto& a, auto& b) { return a.centre.x < b.centre.x; });
    return nearest == field.end() ? nullptr : &*nearest;
}

}  // namespace

Vec2 HumanAim::AtStill(Vec2 target) {
    if (!finger_) error_ = dice_.Spread(skill_.touchError);
    finger_ = target + error_;
    return *finger_;
}

std::optional<HumanAim::Touch> HumanAim::Next(const std::vector<ZombieSight>& field, double now) {
    const double since = now - lookedAt_;
    lookedAt_ = now;
    if (target_) {
        const ZombieSight* same = Follow(field, since);
        if (same) {
            target_ = Followed{same->centre, same->speed};
        } else {
            target_.reset();
        }
    }
    const ZombieSight* danger = NearestTheLine(field);
    if (!danger) {
        turnAt_ = -1.0;
        return std::nullopt;
    }
    const bool turn = !target_ || danger->centre.x < target_->at.x - skill_.switchMargin;
    if (!turn) {
        turnAt_ = -1.0;
    } else if (turnAt_ < 0.0) {
        turnAt_ = now + skill_.reaction;
    }
    bool fresh = false;
    if (turn && now >= turnAt_) {
        TurnTo(*danger, now);
        turnAt_ = -1.0;
        fresh = true;
    }
    if (!target_) {
        // Still finding the next one: the finger stays down where it was, and fires there.
        if (finger_) return Touch{*finger_, false};
        return std::nullopt;
    }
    if (now - correctedAt_ >= skill_.correctEvery) Correct(now);
    // He sees it where it was a moment ago: behind it as it walks toward the line.
    finger_ = target_->at + Vec2{target_->speed * skill_.trail, 0.0f} + error_;
    return Touch{*finger_, fresh};
}

const ZombieSight* HumanAim::Follow(const std::vector<ZombieSight>& field, double since) const {
    const Vec2 expected = target_->at - Vec2{target_->speed * static_cast<float>(since), 0.0f};
    const ZombieSight* same = nullptr;
    float best = kSameZombie;
    for (const ZombieSight& zombie : field) {
        const float off = Vec2::Distance(zombie.centre, expected);
        if (off <= best) {
            best = off;
            same = &zombie;
        }
    }
    return same;
}

void HumanAim::TurnTo(const ZombieSight& zombie, double now) {
    // The farther the finger travels, the wider it lands.
    const float travel = finger_ ? Vec2::Distance(*finger_, zombie.centre) : 0.0f;
    target_ = Followed{zombie.centre, zombie.speed};
    error_ = dice_.Spread(skill_.touchError + skill_.errorPerDistance * travel +
                          skill_.errorPerSpeed * zombie.speed);
    correctedAt_ = now;
}

void HumanAim::Correct(double now) {
    error_ = dice_.Spread(skill_.touchError + skill_.errorPerSpeed * target_->speed);
    correctedAt_ = now;
}

}  // namespace game
