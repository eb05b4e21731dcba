#pragma once

#include <string>
#include <string_view>

#include "engine/core/Behaviour.h"
#include "engine/core/Fields.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "engine/text/EnumNames.h"
#include "tween/Ease.h"
#include "tween/Tween.h"

namespace tween {

// A tween set up in content: a move, scale or turn of a transform (its own when none is named)
// to an end value. It is made when its object starts, playing at once with autoPlay, and kept
// after it completes so that it can be restarted, rewound or killed; a restart after a kill
// makes it again. Main thread only.
class TweenAnimation : public engine::Behaviour {
public:
    enum class AnimationType { Move = 0, LocalMove = 1, Scale = 2, Rotate = 3, LocalRotate = 4 };

    AnimationType animationType = AnimationType::Move;
    engine::Ref<engine::Transform> target;
    engine::Vector3 endValue;
    bool isRelative = false;
    float duration = 1.0f;
    float delay = 0.0f;
    Ease easeType = Ease::OutQuad;
    // -1 loops for ever.
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    bool autoPlay = true;
    // A name a group of the object's animations is restarted by (DORestartById).
    std::string id;

    const Tween& tween() const { return _tween; }
    // Makes the tween (killing one made before), paused unless `play`.
    void CreateTween(bool play);
    void DORestart();
    void DORewind();
    void DOKill();
    // Restarts every animation on the object whose id is `id`; answers how many.
    static int DORestartById(engine::GameObject* object, std::string_view id);

protected:
    void Start() override;
    void OnDestroy() override { DOKill(); }

private:
    Tween _tween;

    ENGINE_FIELDS(animationType, target, endValue, isRelative, duration, delay, easeType, loops, loopType, autoPlay, id)
};

ENGINE_ENUM_NAMES(TweenAnimation::AnimationType, Move, LocalMove, Scale, Rotate, LocalRotate)

}  // namespace tween
