/*
 * Moves one dot round a stretch of a spline and sets its alpha from its position. Initialize has
 * to come before Setup, which cannot place the dot without a follower; from then on LateUpdate
 * reads the follower's percent to fade and wrap it.
 */
#include "app/activities/DotFollower.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/splines/SplineFollower.h"
#include "engine/vector/VectorRenderer.h"

namespace TB::QL::SVGCharacter {

float DotFollower::AlphaAt(float t, float opaqueMin, float opaqueMax) {
    // With the defaults, t = 0.15 gives 0.15 / 0.3 = 0.5, and t = 0.85 gives 1 - 0.15 / 0.3 = 0.5.
    if (t < opaqueMin) return std::clamp(t / opaqueMin, 0.0f, 1.0f);
    if (t <= opaqueMax) return 1.0f;
    return std::clamp(1.0f - (t - opaqueMax) / (1.0f - opaqueMax), 0.0f, 1.0f);
}

void DotFollower::Initialize() {
    _follower = GetComponent<engine::splines::SplineFollower>();
    if (!_follower) _follower = gameObject()->AddComponent<engine::splines::SplineFollower>();
    _renderer = GetComponent<engine::vector::VectorRenderer>();
    _follower->SetFollow(false);
}

void DotFollower::Setup(engine::splines::SplineComputer* spline, int index, int dotCount, float startPercent,
                        float endPercent) {
    _startPercent = startPercent;
    _endPercent = endPercent;
    _percentGap = endPercent - startPercent;
    if (!_follower || !spline) return;
    _follower->SetSpline(spline);
    const float before = spline->CalculateLength(0.0, startPercent);
    const float span = spline->CalculateLength(startPercent, endPercent);
    // With 10 units before the span, a span of 30 and 3 dots, they start at 10, 20 and 30. The end
    // at 40 stays free because it wraps to the start.
    _follower->SetDistance(before + span / static_cast<float>(std::max(1, dotCount)) * static_cast<float>(index));
    _follower->SetAutoStartPosition(false);
    _follower->SetFollow(true);
}

void DotFollower::LateUpdate() {
    // An empty or reversed span would make the division below meaningless.
    if (!_follower || _percentGap <= 0.0f) return;
    const float t = std::clamp((static_cast<float>(_follower->percent()) - _startPercent) / _percentGap, 0.0f, 1.0f);
    if (_renderer) {
        engine::Color colour = _renderer->color();
        colour.a = AlphaAt(t, _opaqueNormalizedMin, _opaqueNormalizedMax);
        _renderer->SetColor(colour);
    }
    if (_follower->percent() >= _endPercent) _follower->SetPercent(_startPercent);
}

}  // namespace TB::QL::SVGCharacter
