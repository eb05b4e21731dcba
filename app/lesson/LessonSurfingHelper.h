#pragma once

#include <vector>

#include "app/utils/MoveInSinCurve.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "tween/Tween.h"

namespace engine {
class Transform;
}

namespace TB::QL::Lesson {

// The waves of the surfing scene: the wave models scroll along local x and wrap around past
// ±1.5 model lengths, while the sea swells between 1 and maxWaveScale and back over wavePeriod,
// raising the surf curve's height and offset with it. Main thread only.
class LessonSurfingHelper : public engine::Behaviour {
public:
    float moveSpeed = 0.0f;
    float wavePeriod = 1.0f;
    float maxWaveScale = 3.0f;
    engine::Ref<engine::Transform> waveScaleParent;
    engine::Ref<Utils::MoveInSinCurve> moveInSin;
    std::vector<engine::Ref<engine::Transform>> waveModels;
    float waveModelLength = 1.0f;

    engine::Vector3 GetLeftWavePosition() const;
    engine::Vector3 GetRightWavePosition() const;
    // One frame's scroll of the models.
    void MoveWaves(float deltaTime);

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void ApplySwell(float scale);

    float _startHeight = 0.0f;
    float _startOffset = 0.0f;
    float _scalePointDistance = 0.0f;
    float _leftBorder = 0.0f;
    float _rightBorder = 0.0f;
    tween::Tween _waveTween;

    ENGINE_FIELDS(moveSpeed, wavePeriod, maxWaveScale, waveScaleParent, moveInSin, waveModels, waveModelLength)
};

}  // namespace TB::QL::Lesson
