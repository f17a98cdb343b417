/*
 * Evaluates a quadratic curve: with _high 2 and _time 0.5, the point lies 1 above the midpoint.
 */
#include "game/battle/Bezier.h"

namespace game {

engine::Vec2 Bezier::GetBezier(engine::Vec2 _from, engine::Vec2 _to, float _high, float _time) {
    vTemp = (_from + _to) * 0.5f + engine::Vec2{0.0f, _high};
    _detal = 1.0f - _time;
    vBezier = _from * (_detal * _detal) + vTemp * (2.0f * _detal * _time) + _to * (_time * _time);
    return vBezier;
}

}  // namespace game
