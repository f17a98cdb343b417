// The lobbed arc: where it starts and ends, and how high it bends.

#include <gtest/gtest.h>

#include "game/battle/Bezier.h"

namespace game {
namespace {

struct ArcCase {
    engine::Vec2 from, to;
    float high, time;
    engine::Vec2 point;
};

TEST(BezierTest, FollowsTheQuadraticArcRaisedAboveTheMiddle) {
    // Control point = midpoint + (0, high); point = u²·from + 2u·t·control + t²·to.
    const ArcCase cases[] = {
        {{6, 0}, {-7, 2}, 5, 0.0f, {6, 0}},             // leaves where it starts
        {{6, 0}, {-7, 2}, 5, 1.0f, {-7, 2}},            // lands where it aims
        {{0, 0}, {4, 0}, 4, 0.5f, {2, 2}},              // half the height at half way
        {{0, 0}, {4, 0}, 0, 0.25f, {1, 0}},             // a flat arc is a straight line
        {{2, -1}, {-6, 3}, 5, 0.95f, {-5.6f, 3.275f}},  // where a shell bursts, short of its aim
    };
    for (const auto& c : cases) {
        engine::Vec2 p = Bezier::Point(c.from, c.to, c.high, c.time);
        EXPECT_NEAR(p.x, c.point.x, 1e-4f) << "t=" << c.time;
        EXPECT_NEAR(p.y, c.point.y, 1e-4f) << "t=" << c.time;
    }
}

}  // namespace
}  // namespace game
