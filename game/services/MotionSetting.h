#pragma once
// The player's "reduce motion" switch: with it on, the battle's camera never shakes, the big
// bomb's white flash is not shown and the hits land softer (one spark for a shotgun's five, the
// small explosion for the big one). It is kept in the settings store beside the sound switches
// ("on" or "off" under its key, written the moment the player flips it) and asked at every
// effect, so that a flip takes effect at once. When nothing is stored, a browser whose player
// asked the system for less motion starts with it on (and stores that); otherwise it is off.
// A stored value that is neither is said once and left in the file as it is; the switch is
// off until the player sets it.

#include <string_view>

#include "engine/core/Component.h"

namespace game {

class MotionSetting final : public engine::Component {
public:
    static constexpr std::string_view kSettingsKey = "ReduceMotion";

    // Reads the stored switch.
    void Awake() override;

    [[nodiscard]] bool reduced() const { return reduced_; }
    // Switches at once, then stores it and saves the store.
    void SetReduced(bool reduced);

private:
    bool reduced_ = false;
};

}  // namespace game
