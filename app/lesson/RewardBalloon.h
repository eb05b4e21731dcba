#pragma once

#include <string>

#include "app/activities/SVGAnimator.h"
#include "app/lesson/FlyUpItem.h"
#include "app/utils/EffectPlayer.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"

namespace TB::QL::Lesson {

// A balloon of the reward flight: it rises 15 units in 3 to 6 s (the finish callback), then 5
// more in a third of that time; a burst plays its effect, its animator's "BalloonExplode" and the
// sound "BalloonExplode", and the end of the animator's clip calls the finish callback again. A
// balloon whose animator has no burst clip hides its pictures instead. Main thread only.
class RewardBalloon : public FlyUpItem {
public:
    static constexpr const char* ExplodeClip = "BalloonExplode";
    static constexpr const char* ExplodeSound = "BalloonExplode";

    engine::Ref<Utils::EffectPlayer> effect;

    void FlyUp(float delay, FinishCallback finish, ExplodeCallback explode) override;
    void FlyToFloat(float delay, FinishCallback finish, ExplodeCallback explode) override;
    void PlayExplodeEffect() override;

protected:
    void LookUpAnimator();
    void OnDestroy() override;

    engine::Ref<Core::SVGAnimator> animator;

private:
    void OnAnimatorEvent(Core::SVGAnimator::PlayEvent playEvent, const std::string& clip);

    bool _listening = false;

    ENGINE_DERIVED_FIELDS(FlyUpItem, effect)
};

}  // namespace TB::QL::Lesson
