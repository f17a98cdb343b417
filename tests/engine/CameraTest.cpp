// The camera's map between the screen and the world, at window sizes of every shape.

#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Letterbox.h"
#include "engine/render/Screen.h"
#include "tests/support/TestWorld.h"

namespace {

using engine::Rect;
using engine::Vec2;
using testing_support::TestWorld;

// Screen pixels count from the top left with y downwards, while world y goes up.
struct Shape {
    int width;
    int height;
    Rect area;  // the 16:9 part, in pixels
};

TestWorld::Options ScreenOf(int width, int height) {
    TestWorld::Options options;
    options.screen = {width, height};
    return options;
}

// The camera keeps its defaults and stands at the world's origin. A TestWorld must already exist
// to hold it.
engine::Camera& MakeCamera() {
    return engine::CreateGameObject("Main Camera").AddComponent<engine::Camera>();
}

TEST(CameraTest, ScreenAndWorldRoundTripAtEveryWindowShape) {
    // The area is the largest 16:9 rectangle that fits, centred. For 1000x1000 the full width
    // gives a height of 1000 * 9 / 16 = 562.5, and the rest is split into two bars of 218.75.
    const Shape shapes[] = {
        {1920, 1080, {0, 0, 1920, 1080}},         {1280, 720, {0, 0, 1280, 720}},
        {2400, 1080, {240, 0, 1920, 1080}},        // wide phone: bars left and right
        {1000, 1000, {0, 218.75f, 1000, 562.5f}},  // square: bars above and below
        {1080, 1920, {0, 656.25f, 1080, 607.5f}},  // portrait
    };
    for (const Shape& s : shapes) {
        SCOPED_TRACE(std::to_string(s.width) + "x" + std::to_string(s.height));
        // The screen size is an option of the world's constructor, so each shape gets a world and
        // camera of its own.
        TestWorld world(ScreenOf(s.width, s.height));
        engine::Camera& camera = MakeCamera();
        Rect area = engine::Screen::gameArea();
        EXPECT_NEAR(area.x, s.area.x, 1e-3);
        EXPECT_NEAR(area.y, s.area.y, 1e-3);
        EXPECT_NEAR(area.w, s.area.w, 1e-3);
        EXPECT_NEAR(area.h, s.area.h, 1e-3);

        // The point at x = 10 lies beyond the area's edge at 80 / 9, about 8.89, so it also shows
        // that the map does not clamp.
        for (Vec2 p : {Vec2{0, 0}, Vec2{-8.5f, 4.5f}, Vec2{10, -3}, Vec2{3.25f, -4.9f}}) {
            Vec2 back = camera.ScreenToWorld(camera.WorldToScreen(p)).xy();
            EXPECT_NEAR(back.x, p.x, 1e-4);
            EXPECT_NEAR(back.y, p.y, 1e-4);
        }
        // The area's corners are the world's corners: 10 units high, 16:9 wide.
        Vec2 topLeft = camera.ScreenToWorld({area.x, area.y}).xy();
        EXPECT_NEAR(topLeft.x, -80.0f / 9.0f, 1e-3);
        EXPECT_NEAR(topLeft.y, 5.0f, 1e-3);
        Vec2 centre = camera.WorldToScreen({0, 0, 0});
        EXPECT_NEAR(centre.x, s.width / 2.0f, 1e-3);
        EXPECT_NEAR(centre.y, s.height / 2.0f, 1e-3);
        // A touch on a bar lies beyond the edge of the world.
        if (area.x > 0) {
            // At 2400x1080 this is pixel 120, with 108 pixels to a unit: (120 - 1200) / 108 = -10,
            // left of the edge at -8.89.
            EXPECT_LT(camera.ScreenToWorld({area.x / 2, centre.y}).x, -80.0f / 9.0f);
        }
        if (area.y > 0) {
            EXPECT_GT(camera.ScreenToWorld({centre.x, area.y / 2}).y, 5.0f);
        }
    }
}

// The point is moved by the same offset as the camera and so must land on the same pixel. The
// screen's centre, (960, 540) at this world's default size, then shows the camera's own x.
TEST(CameraTest, MovingTheCameraShiftsTheViewNotTheScale) {
    TestWorld world;
    engine::Camera& camera = MakeCamera();
    Vec2 before = camera.WorldToScreen({1, 1, 0});
    camera.transform().SetLocalPosition({0.5f, -0.25f, 0});  // a shake
    Vec2 after = camera.WorldToScreen({1.5f, 0.75f, 0});
    EXPECT_NEAR(after.x, before.x, 1e-3);
    EXPECT_NEAR(after.y, before.y, 1e-3);
    EXPECT_NEAR(camera.ScreenToWorld({960, 540}).x, 0.5f, 1e-4);
}

// Age is what decides, not the moment of enabling: the first camera takes its place back from the
// second once it is on again.
TEST(CameraTest, TheMainCameraIsTheOldestEnabledOne) {
    TestWorld world;
    engine::Camera& first = MakeCamera();
    engine::Camera& second = MakeCamera();
    EXPECT_EQ(engine::Camera::main(), &first);
    first.SetEnabled(false);
    EXPECT_EQ(engine::Camera::main(), &second);
    first.SetEnabled(true);
    EXPECT_EQ(engine::Camera::main(), &first);
}

}  // namespace
