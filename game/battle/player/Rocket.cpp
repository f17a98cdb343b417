#include "game/battle/player/Rocket.h"

#include <cmath>

#include "engine/time/Time.h"
#include "game/battle/BattleController.h"
#include "game/battle/BattlePools.h"
#include "game/foundation/EventHub.h"

namespace game {
namespace {

// The signed turn from `from` to `to`, the short way round, in degrees.
float TurnBetween(float from, float to) {
    float turn = std::fmod(to - from, 360.0f);
    if (turn > 180.0f) turn -= 360.0f;
    if (turn < -180.0f) turn += 360.0f;
    return turn;
}

}  // namespace

void Rocket::Setup(const std::vector<engine::Vec2>& _list, float _range, int _damage) {
    CopyList(_list, PATH);
    iDamage = _damage;
    iIndexOfPath = 0;
    vCurrentPos = vTargetPos = PATH.empty() ? engine::Vec2{} : PATH.front();
    transform().SetPosition({vCurrentPos.x, vCurrentPos.y, transform().position().z});
    fRange = _range;
    bAllowMove = !PATH.empty();
}

void Rocket::CopyList(const std::vector<engine::Vec2>& _from, std::vector<engine::Vec2>& _to) {
    _to.clear();
    iTotalPoinOnPath = static_cast<int>(_from.size());
    for (engine::Vec2 point : _from)
        _to.push_back(point);
}

void Rocket::Update() {
    BattleController* battle = BattleController::Instance.Get();
    if (engine::Time::timeScale() != 1.0f || !battle ||
        battle->eGameStatus != BattleController::GAME_STATUS::playing || !bAllowMove) {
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
    EventHub::PostBulletCompleted(Kinds::WEAPON::bazoka, vCurrentPos, fRange, iDamage);
    gameObject().SetActive(false);
}

void Rocket::Smock() {
    if (_time > 0.0f) {
        _time -= engine::Time::deltaTime();
        return;
    }
    _smock = BattlePools::Take(Kinds::POOLING_OBJECT::smock_of_bazoka);
    if (engine::GameObject* smoke = _smock.Get()) {
        smoke->transform().SetPosition({vCurrentPos.x, vCurrentPos.y, 0.0f});
        smoke->SetActive(true);
    }
    _time = kSmokeEvery;
}

void Rocket::Rotation(engine::Vec2 _targetpos) {
    moveDirection = _targetpos - vCurrentPos;
    angle = std::atan2(moveDirection.y, moveDirection.x) * 57.29578f;
    m_quaGoalDirection = angle;
    float now = transform().rotation();
    float turn = TurnBetween(now, m_quaGoalDirection);
    if (turn > kTurnPerPoint) turn = kTurnPerPoint;
    if (turn < -kTurnPerPoint) turn = -kTurnPerPoint;
    transform().SetRotation(now + turn);
}

}  // namespace game
