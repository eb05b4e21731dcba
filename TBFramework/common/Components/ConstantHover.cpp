/*
 * Places the object on a sine wave around the height noted in Reset, with the phase taken from the
 * game time since _startTime.
 */
#include "TBFramework/common/Components/ConstantHover.h"

#include <cmath>

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"

namespace TBCommon {

void ConstantHover::Reset() {
    _startTime = engine::Time::time();
    if (startAtRandomDistance) _startTime += engine::Random::Range(0.0f, timePerHover);
    _origY = transform()->localPosition().y;
}

void ConstantHover::Update() {
    if (!_on) return;
    const float t = engine::Time::time() - _startTime;
    _lastTimeDelta = t;
    engine::Vector3 p = transform()->localPosition();
    // With the default distance and period, t = 0.25 gives sin(π/2) = 1, the top of the wave, 0.3
    // above _origY.
    p.y = _origY + std::sin(t / timePerHover * 2.0f * engine::Mathf::PI) * hoverDistance;
    transform()->SetLocalPosition(p);
}

void ConstantHover::Toggle(bool on) {
    _on = on;
    // Shifts the start so that t picks up at its last value: stopped at t = 0.4 and resumed at
    // time 10, _startTime becomes 9.6.
    if (on) _startTime = engine::Time::time() - _lastTimeDelta;
}

}  // namespace TBCommon
