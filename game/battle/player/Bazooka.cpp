/*
 * Fires a rocket after a short delay: Launch begins the shot, plans a path by how far away the aim
 * lies, and sends a pooled rocket along it.
 */
#include "game/battle/player/Bazooka.h"

#include "game/battle/player/Rocket.h"

namespace game {
namespace {

// A group that is gone adds no points, which PlanPath allows for.
void AppendPoints(const engine::Ref<engine::GameObject>& group, std::vector<engine::Vec2>& path) {
    const engine::GameObject* object = group.Get();
    if (!object) return;
    for (const engine::Transform* point : object->transform().children())
        path.push_back(point->position().xy());
}

}  // namespace

void Bazooka::Fire() {
    Invoke("Deshot", kLaunchDelay, [this] { Launch(); });
}

const std::vector<engine::Vec2>& Bazooka::PlanPath(engine::Vec2 target) {
    path_.clear();
    // A target exactly on either bound takes the near path.
    if (target.x > kFarFrom) {
        AppendPoints(farPath, path_);
    } else if (target.x < kCloserUnder) {
        AppendPoints(closePath, path_);
    } else {
        AppendPoints(nearPath, path_);
    }
    // The rocket always ends on the touch itself; a path without points is just that.
    if (path_.empty()) {
        path_.push_back(target);
    } else {
        path_.back() = target;
    }
    return path_;
}

void Bazooka::Launch() {
    if (!BeginShot(Spend::Round, Recoil::Clip, WEAPON::bazoka)) return;
    // The aim is read after the delay, so the rocket goes where the gun points at launch.
    PlanPath(aim());
    if (engine::GameObject* rocket = TakeProjectile(Kinds::POOLING_OBJECT::bullet_of_bazoka)) {
        if (auto* flight = rocket->GetComponent<Rocket>()) flight->Launch(path_, range(), damage());
        // PlanPath leaves at least one point, so front() is valid; with just one, the rocket
        // starts on the target.
        rocket->transform().SetPosition(
            {path_.front().x, path_.front().y, rocket->transform().position().z});
        rocket->transform().SetRotation(transform().rotation());
        rocket->SetActive(true);
    }
    AnnounceIfEmpty();
}

}  // namespace game
