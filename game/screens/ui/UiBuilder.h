#pragma once
// Turns a layout table (UiNode) into scene objects under a parent; the table's Keep slots hand
// back what it built. A node that starts hidden is hidden before its contents are made, so
// nothing inside a hidden popup wakes until the popup is first shown.

#include <memory>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "game/screens/ui/UiNode.h"

namespace game::ui {

class UiBuilder {
public:
    // `parent` null: a root object (a screen's canvas).
    static engine::GameObject& Build(engine::Transform* parent, const UiNode& node);
    // A picture of the interface's art; a missing one is logged and drawn as a plain
    // rectangle of `fallback` size, so a screen never loses a button to a missing picture.
    [[nodiscard]] static std::shared_ptr<const engine::Sprite> Art(std::string_view name,
                                                                   engine::Vec2 fallback);
};

}  // namespace game::ui
