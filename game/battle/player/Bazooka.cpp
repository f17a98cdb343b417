#include "game/battle/player/Bazooka.h"

#include "game/battle/player/Rocket.h"

namespace game {
namespace {

int ChildCount(const engine::Ref<engine::GameObject>& group) {
    const engine::GameObject* object = group.Get();
    return object ? static_cast<int>(object->transform().childCount()) : 0;
}

void AppendPoints(const engine::Ref<engine::GameObject>& group, std::vector<engine::Vec2>& path) {
    const engine::GameObject* object = group.Get();
    if (!object) return;
    for (const engine::Transform* point : object->transform().children())
        path.push_back(point->position().xy());
}

}  // namespace

void Bazooka::Init() {
    iTotalFar = ChildCount(GROUP_PATH_FAR);
    iTotalNear = ChildCount(GROUP_PATH_NEAR);
    iTotalCloser = ChildCount(GROUP_PATH_CLOSER);
}

void Bazooka::Shot() {
    Invoke("Deshot", kLaunchDelay, [this] { Deshot(); });
}

void Bazooka::UpdateRoad(engine::Vec2 _target) {
    LIST_PATH.clear();
    if (_target.x > kFarFrom) {
        AppendPoints(GROUP_PATH_FAR, LIST_PATH);
    } else if (_target.x < kCloserUnder) {
        AppendPoints(GROUP_PATH_CLOSER, LIST_PATH);
    } else {
        AppendPoints(GROUP_PATH_NEAR, LIST_PATH);
    }
    // The rocket always ends on the touch itself; a path without points is just that.
    if (LIST_PATH.empty()) {
        LIST_PATH.push_back(_target);
    } else {
        LIST_PATH.back() = _target;
    }
}

void Bazooka::Deshot() {
    if (!BeginShot(Spend::Round, Recoil::Clip, WEAPON::bazoka)) return;
    UpdateRoad(vInputPos);
    objBullet = TakeProjectile(Kinds::POOLING_OBJECT::bullet_of_bazoka);
    if (engine::GameObject* rocket = objBullet.Get()) {
        if (auto* flight = rocket->GetComponent<Rocket>()) {
            flight->Setup(LIST_PATH, fRangeOfGBullet, iDamageOfGun);
        }
        rocket->transform().SetPosition(
            {LIST_PATH.front().x, LIST_PATH.front().y, rocket->transform().position().z});
        rocket->transform().SetRotation(transform().rotation());
        rocket->SetActive(true);
    }
    AnnounceIfEmpty();
}

}  // namespace game
