#pragma once
// An area of an object for the 2D physics: a trigger area (the zone in front of the defence
// line), a target that ray casts find (a tutorial hint), a bullet. Its tag is its object's.
// It takes part while its object is active and it is enabled.

#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Roster.h"
#include "engine/physics/Shape2D.h"

namespace engine {

class Collider2D : public Component {
public:
    [[nodiscard]] bool isTrigger() const { return isTrigger_; }
    void SetTrigger(bool trigger) { isTrigger_ = trigger; }
    // From the object's position, in its own (scaled, turned) space.
    [[nodiscard]] Vec2 offset() const { return offset_; }
    void SetOffset(Vec2 offset) { offset_ = offset; }
    [[nodiscard]] const std::string& tag() const;
    // Changes each time the collider joins the physics: a collider switched off and on is
    // a new arrival for the trigger pass.
    [[nodiscard]] std::uint64_t arrival() const { return arrival_; }

    // The shape in world units where the object stands now.
    [[nodiscard]] virtual Shape2D WorldShape() const = 0;

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsSystem;
    friend std::size_t& RosterSlot(Collider2D& c) { return c.rosterSlot_; }

    Vec2 offset_{};
    bool isTrigger_ = false;
    std::uint64_t arrival_ = 0;
    std::size_t rosterSlot_ = kNotEnrolled;
};

}  // namespace engine
