#pragma once
// Small helpers the battle's templates share: sprites by name, an effect's frames, a sprite
// object, a rig's mount point as an object that moves with its part, and the head-up
// display's plain pieces (an interface object, a picture).

#include <memory>
#include <string>
#include <string_view>

#include "engine/animation/Rig.h"
#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "game/battle/effects/Flipbook.h"

namespace game::content {

// The sprite of that name (nullptr, with the atlas's one warning, when it is missing).
[[nodiscard]] std::shared_ptr<const engine::Sprite> SpriteNamed(std::string_view name);
// "<stem>_0" ... "<stem>_<count-1>".
[[nodiscard]] Flipbook::Frames FramesOf(std::string_view stem, int count);
// A child object drawing `sprite` at `local`, in the given drawing order.
engine::SpriteRenderer& AddSprite(engine::GameObject& parent, std::string name,
                                  std::shared_ptr<const engine::Sprite> sprite,
                                  engine::Vec3 local = {}, int order = 0);
// The part object of a built rig, or nullptr.
[[nodiscard]] engine::GameObject* RigPartObject(engine::GameObject& character,
                                                std::string_view part);
// Where a rig's point stands when the character is at rest, in world units from its origin.
[[nodiscard]] engine::Vec2 RestPointOf(const engine::Rig& rig, std::string_view point);
// An object on the point's part at the point, which follows the part as it animates; on the
// character's origin when the rig has no such point.
engine::GameObject& MountAt(engine::GameObject& character, const engine::Rig& rig,
                            std::string_view point, std::string name);
// An object on the character's origin where the point stands at rest, which the animation
// never moves: where the game measures from or shoots from, so that what happens never
// depends on how far a walk has swung a limb, or on whether the frame is drawn at all.
engine::GameObject& RestMountAt(engine::GameObject& character, const engine::Rig& rig,
                                std::string_view point, std::string name);
// An interface object at `at` on `parent`.
engine::GameObject& HudNode(engine::Transform& parent, std::string name, engine::Vec2 at);
// An image of the sprite named `sprite` (none when null) at `at` on `parent`.
engine::Image& HudPicture(engine::Transform& parent, std::string name, engine::Vec2 at,
                          const char* sprite);

}  // namespace game::content
