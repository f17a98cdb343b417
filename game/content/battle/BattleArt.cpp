/*
 * Turns names into the battle's objects: sprites from the resources, numbered frames, and child
 * objects at rig points or on the head-up display. MountAt and RestMountAt start from the same rig
 * point but differ in the parent: the first hangs its object on the point's part, the second on
 * the character at a position RestPointOf adds up once. Nothing is kept between calls, and every
 * created object belongs to the parent it is given.
 */
#include "game/content/battle/BattleArt.h"

#include "engine/core/World.h"
#include "engine/resources/Resources.h"

namespace game::content {
namespace {

// The first part of that name wins; nullptr for an unknown name is what ends the walk in
// RestPointOf.
const engine::RigPart* PartNamed(const engine::Rig& rig, std::string_view name) {
    for (const engine::RigPart& part : rig.parts()) {
        if (part.name == name) return &part;
    }
    return nullptr;
}

}  // namespace

std::shared_ptr<const engine::Sprite> SpriteNamed(std::string_view name) {
    return engine::Resources::Load<engine::Sprite>(name);
}

Flipbook::Frames FramesOf(std::string_view stem, int count) {
    Flipbook::Frames frames;
    // A missing sprite still takes its place as a null frame, so the count and the timing of the
    // others hold. A count of zero gives no frames.
    for (int i = 0; i < count; ++i)
        frames.push_back(SpriteNamed(std::string(stem) + "_" + std::to_string(i)));
    return frames;
}

engine::SpriteRenderer& AddSprite(engine::GameObject& parent, std::string name,
                                  std::shared_ptr<const engine::Sprite> sprite, engine::Vec3 local,
                                  int order) {
    engine::GameObject& object = engine::CreateGameObject(std::move(name), &parent.transform());
    object.transform().SetLocalPosition(local);
    auto& renderer = object.AddComponent<engine::SpriteRenderer>(std::move(sprite));
    renderer.SetSortingOrder(order);
    return renderer;
}

engine::GameObject* RigPartObject(engine::GameObject& character, std::string_view part) {
    // Depth first: a child is tested before its own children, and the character itself is never
    // tested.
    for (engine::Transform* child : character.transform().children()) {
        if (child->gameObject().name() == part) return &child->gameObject();
        if (engine::GameObject* found = RigPartObject(child->gameObject(), part)) return found;
    }
    return nullptr;
}

engine::Vec2 RestPointOf(const engine::Rig& rig, std::string_view point) {
    auto found = rig.points().find(point);
    if (found == rig.points().end()) return {};
    engine::Vec2 at = found->second.position;
    // Each part's position is relative to its parent, so the sum climbs to the root: a point at
    // (10, 0) on a part at (0, 50) whose parent is at (0, 100) gives (10, 150) pixels, divided
    // into units at the end. Rotation and scale play no part.
    for (const engine::RigPart* part = PartNamed(rig, found->second.part); part;
         part = part->parent.empty() ? nullptr : PartNamed(rig, part->parent)) {
        at += part->position;
    }
    return at / engine::Rig::kPixelsPerUnit;
}

engine::GameObject& MountAt(engine::GameObject& character, const engine::Rig& rig,
                            std::string_view point, std::string name) {
    auto found = rig.points().find(point);
    engine::GameObject* part =
        found == rig.points().end() ? nullptr : RigPartObject(character, found->second.part);
    engine::GameObject& mount = engine::CreateGameObject(
        std::move(name), part ? &part->transform() : &character.transform());
    // A part here also means the point was found, so `found` may be read. A known point whose part
    // object is absent falls back to the origin too.
    if (part) {
        engine::Vec2 local = found->second.position / engine::Rig::kPixelsPerUnit;
        mount.transform().SetLocalPosition({local.x, local.y, 0.0f});
    }
    return mount;
}

}  // namespace game::content

namespace game::content {

engine::GameObject& RestMountAt(engine::GameObject& character, const engine::Rig& rig,
                                std::string_view point, std::string name) {
    engine::GameObject& mount = engine::CreateGameObject(std::move(name), &character.transform());
    engine::Vec2 rest = RestPointOf(rig, point);
    mount.transform().SetLocalPosition({rest.x, rest.y, 0.0f});
    return mount;
}

engine::GameObject& HudNode(engine::Transform& parent, std::string name, engine::Vec2 at) {
    engine::GameObject& go = engine::CreateGameObject(std::move(name), &parent);
    go.transform().SetLocalPosition({at.x, at.y, 0.0f});
    return go;
}

engine::Image& HudPicture(engine::Transform& parent, std::string name, engine::Vec2 at,
                          const char* sprite) {
    // The null test must come first, since a string_view cannot be made from a null pointer.
    return HudNode(parent, std::move(name), at)
        .AddComponent<engine::Image>(sprite ? SpriteNamed(sprite) : nullptr);
}

}  // namespace game::content
