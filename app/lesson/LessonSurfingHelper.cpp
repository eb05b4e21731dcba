/*
 * Runs two motions side by side. Start works out the scroll borders and starts an endless tween
 * that feeds ApplySwell, while Update scrolls the models through MoveWaves. The swell is computed
 * from the heights saved in Start, so it doesn't add up from frame to frame.
 */
#include "app/lesson/LessonSurfingHelper.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "tween/Shortcuts.h"

namespace TB::QL::Lesson {

void LessonSurfingHelper::Start() {
    // With a model length of 10 the borders lie at -15 and 15.
    _leftBorder = -1.5f * waveModelLength;
    _rightBorder = 1.5f * waveModelLength;
    if (waveScaleParent) _scalePointDistance = waveScaleParent->position().y;
    // Without the curve no tween starts, so the scale parent keeps its size too.
    if (!moveInSin) return;
    _startHeight = moveInSin->WaveHeight;
    _startOffset = moveInSin->WorldYOffset;
    moveInSin->WaveSpeed = moveSpeed;
    engine::Ref<LessonSurfingHelper> self(this);
    // One loop is half a period, as the yoyo needs a second loop to come back: a period of 4 gives
    // 2 s up and 2 s down.
    _waveTween = tween::To([] { return 1.0f; },
                           [self](float value) {
                               if (self) self->ApplySwell(value);
                           },
                           maxWaveScale, wavePeriod / 2.0f)
                     .SetEase(tween::Ease::InOutQuad)
                     .SetLoops(-1, tween::LoopType::Yoyo);
}

void LessonSurfingHelper::ApplySwell(float scale) {
    if (waveScaleParent) {
        engine::Vector3 local = waveScaleParent->localScale();
        local.y = scale;
        waveScaleParent->SetLocalScale(local);
    }
    if (!moveInSin) return;
    // Scales the offset's distance from the parent's height: height 5, start offset 3 and scale 2
    // give 5 - 2 * 2 = 1. Scale 1 gives the start offset again.
    moveInSin->WorldYOffset = _scalePointDistance - (_scalePointDistance - _startOffset) * scale;
    moveInSin->WaveHeight = _startHeight * scale;
}

void LessonSurfingHelper::Update() { MoveWaves(engine::Time::deltaTime()); }

void LessonSurfingHelper::MoveWaves(float deltaTime) {
    // The jump is the length of the whole row, which keeps the spacing: three models of length 10
    // wrap by 30, so one at 15.2 goes to -14.8.
    const float wrap = waveModelLength * static_cast<float>(waveModels.size());
    for (auto& model : waveModels) {
        if (!model) continue;
        engine::Vector3 local = model->localPosition();
        local.x += moveSpeed * deltaTime;
        if (local.x > _rightBorder) {
            local.x -= wrap;
        } else if (local.x < _leftBorder) {
            local.x += wrap;
        }
        model->SetLocalPosition(local);
    }
}

engine::Vector3 LessonSurfingHelper::GetLeftWavePosition() const {
    // The search starts at the far border, and that point is returned when no model lies left of
    // it.
    engine::Vector3 best{_rightBorder, 0.0f, 0.0f};
    for (const auto& model : waveModels)
        if (model && model->localPosition().x < best.x) best = model->localPosition();
    return best;
}

engine::Vector3 LessonSurfingHelper::GetRightWavePosition() const {
    engine::Vector3 best{_leftBorder, 0.0f, 0.0f};
    for (const auto& model : waveModels)
        if (model && model->localPosition().x > best.x) best = model->localPosition();
    return best;
}

// The tween loops without end, so it has to be stopped here.
void LessonSurfingHelper::OnDestroy() { _waveTween.Kill(); }

}  // namespace TB::QL::Lesson
