#pragma once

#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "tween/Tween.h"

namespace TBCommon {
class SoundPlayer;
}
namespace TB::QL::Utils {
class EffectPlayer;
}

namespace TB::QL::LearningTask::UI {

// The task star ("Utils/LearningTask/StarPrefab"): it appears where the child popped the star
// balloon, flies to the centre along a curve, rests there floating, and then hands on.
class TaskFinishStar : public engine::Behaviour {
public:
    static constexpr const char* TemplatePath = "Utils/LearningTask/StarPrefab";
    static constexpr const char* StarStopSFX = "SFX_CL_Scoring_Crown";
    static constexpr const char* StarAppearSFX = "QL_SFX_GemFly";
    static constexpr float FlyDuration = 0.4f;
    static constexpr float RestDuration = 2.0f;

    engine::Ref<TBCommon::SoundPlayer> soundPlayer;
    engine::Ref<Utils::EffectPlayer> _starAppearEffectPlayer;
    engine::Ref<Utils::EffectPlayer> _trailEffect;

    void PlayAppearEffect();
    // Flies to `showPosition` (0.4 s); `inCentre` as it arrives, `finish` 2 s later.
    void AppearFlow(const engine::Vector3& showPosition, std::function<void()> inCentre, std::function<void()> finish);
    void PlayAppearAnimation(const engine::Vector3& showPosition, const engine::Vector3& /*endPosition*/,
                             std::function<void()> inCentre, std::function<void()> finish) {
        AppearFlow(showPosition, std::move(inCentre), std::move(finish));
    }
    bool IsFloating() const { return _float.IsActive(); }

protected:
    void OnDestroy() override;

private:
    void Play(const char* name);

    tween::Tween _float;
};

}  // namespace TB::QL::LearningTask::UI
