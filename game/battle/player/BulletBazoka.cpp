/*
 * Moves the rocket along the points copied by Setup, a fixed step per frame, and posts one landing
 * event at the last point before hiding. Setup must run for each flight, since it rewinds the
 * index and raises bAllowMove, which the landing clears.
 */
#include "game/battle/player/BulletBazoka.h"

#include <cmath>

#include "engine/time/Time.h"
#include "game/battle/MainCode_Gameplay.h"
#include "game/battle/TheObjectPoolingManager.h"
#include "game/foundation/TheEventManager.h"

namespace game {
namespace {

// The signed turn from `from` to `to`, the short way round, in degrees.
float TurnBetween(float from, float to) {
    // fmod leaves a turn between -360 and 360, and the two corrections bring it to half a circle
    // at most: from 170 to -170 gives -340, then 20.
    float turn = std::fmod(to - from, 360.0f);
    if (turn > 180.0f) turn -= 360.0f;
    if (turn < -180.0f) turn += 360.0f;
    return turn;
}

}  // namespace

void BulletBazoka::Setup(const std::vector<engine::Vec2>& _list, float _range, int _damage) {
    CopyList(_list, PATH);
    iDamage = _damage;
    iIndexOfPath = 0;
    // The target begins as the first point, where the rocket already stands, so the first moving
    // frame only advances to point 1; a one-point path lands in that frame.
    vCurrentPos = vTargetPos = PATH.empty() ? engine::Vec2{} : PATH.front();
    transform().SetPosition({vCurrentPos.x, vCurrentPos.y, transform().position().z});
    fRange = _range;
    bAllowMove = !PATH.empty();
}

void BulletBazoka::CopyList(const std::vector<engine::Vec2>& _from,
                            std::vector<engine::Vec2>& _to) {
    _to.clear();
    iTotalPoinOnPath = static_cast<int>(_from.size());
    for (engine::Vec2 point : _from)
        _to.push_back(point);
}

void BulletBazoka::Update() {
    MainCode_Gameplay* battle = MainCode_Gameplay::Instance.Get();
    // The step is not scaled by delta time, so a changed time scale would not slow it; any scale
    // other than 1 stops the rocket here.
    if (engine::Time::timeScale() != 1.0f || !battle ||
        battle->eGameStatus != MainCode_Gameplay::GAME_STATUS::playing || !bAllowMove) {
        return;
    }
    Smock();
    vCurrentPos = engine::Vec2::MoveTowards(vCurrentPos, vTargetPos, kStepPerFrame);
    transform().SetPosition({vCurrentPos.x, vCurrentPos.y, transform().position().z});
    if (vCurrentPos.x != vTargetPos.x || vCurrentPos.y != vTargetPos.y) return;
    ++iIndexOfPath;
    if (iIndexOfPath < iTotalPoinOnPath) {
        vTargetPos = PATH[static_cast<std::size_t>(iIndexOfPath)];
        Rotation(vTargetPos);
        return;
    }
    // Cleared before the landing is told, so the rocket lands once.
    bAllowMove = false;
    TheEventManager::PostEvent_OnBulletCompleted(TheEnumManager::WEAPON::bazoka, vCurrentPos,
                                                 fRange, iDamage);
    gameObject().SetActive(false);
}

void BulletBazoka::Smock() {
    if (_time > 0.0f) {
        _time -= engine::Time::deltaTime();
        return;
    }
    _smock = TheObjectPoolingManager::Take(TheEnumManager::POOLING_OBJECT::smock_of_bazoka);
    if (engine::GameObject* smoke = _smock.Get()) {
        smoke->transform().SetPosition({vCurrentPos.x, vCurrentPos.y, 0.0f});
        smoke->SetActive(true);
    }
    _time = kSmokeEvery;
}

void BulletBazoka::Rotation(engine::Vec2 _targetpos) {
    moveDirection = _targetpos - vCurrentPos;
    angle = std::atan2(moveDirection.y, moveDirection.x) * 57.29578f;
    m_quaGoalDirection = angle;
    float now = transform().rotation();
    // Rotation runs once per point reached, so a bend sharper than 30 degrees is only partly
    // followed: heading 0 with a goal of 90 becomes 30.
    float turn = TurnBetween(now, m_quaGoalDirection);
    if (turn > kTurnPerPoint) turn = kTurnPerPoint;
    if (turn < -kTurnPerPoint) turn = -kTurnPerPoint;
    transform().SetRotation(now + turn);
}

}  // namespace game
