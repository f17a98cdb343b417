#pragma once
// The game's camera: orthographic, 16:9, showing 2 * orthographicSize world units from the
// bottom of the 16:9 area to its top (10 units by default, so x runs from -8.9 to 8.9 when
// the camera sits at the origin). Moving its transform moves the view, which is how the
// battle shakes the screen. Rotation of the camera is not used.

#include <cstddef>
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Roster.h"
#include "engine/render/Rect.h"

namespace engine {

class Camera final : public Component {
public:
    static constexpr float kDefaultOrthographicSize = 5.0f;

    // The first camera enabled in the scene (the oldest one), or nullptr.
    [[nodiscard]] static Camera* main();

    Camera();

    [[nodiscard]] float orthographicSize() const { return orthographicSize_; }
    void SetOrthographicSize(float halfHeight) { orthographicSize_ = halfHeight; }
    // What the 16:9 area shows where nothing is drawn.
    [[nodiscard]] Color backgroundColor() const { return background_; }
    void SetBackgroundColor(Color color) { background_ = color; }
    [[nodiscard]] std::uint64_t serial() const { return serial_; }

    // Screen pixels have their origin at the top-left of the window, y down; both calls
    // work outside the 16:9 area too (a touch on a bar maps beyond the world's edge).
    [[nodiscard]] Vec2 WorldToScreen(Vec3 world) const;
    [[nodiscard]] Vec3 ScreenToWorld(Vec2 screen) const;
    // The same map for a given 16:9 area of the screen.
    [[nodiscard]] Affine2 WorldToScreenMatrix(const Rect& gameArea) const;
    // The map of a camera of that size looking at `eye` (the default camera: size 5 at the
    // origin, which is also how a scene without a camera is read).
    [[nodiscard]] static Affine2 WorldToScreenFor(const Rect& gameArea,
                                                  float orthographicSize = kDefaultOrthographicSize,
                                                  Vec2 eye = {});

    void OnEnable() override;
    void OnDisable() override;

private:
    friend std::size_t& RosterSlot(Camera& c) { return c.rosterSlot_; }

    float orthographicSize_ = kDefaultOrthographicSize;
    Color background_ = Color::Black();
    std::uint64_t serial_;
    std::size_t rosterSlot_ = kNotEnrolled;
};

}  // namespace engine
