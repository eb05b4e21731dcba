#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/vector/VectorRenderer.h"
#include "tween/Ease.h"
#include "tween/TweenHandle.h"

namespace TB::QL::Core {

// A colour tween of the vector renderer on its object: with `Yoyo` the colour goes from its
// start to `EndColor` and back for ever; without, it tweens to its start colour again and again.
// Plays by itself with `AutoPlay`; killed with the component.
class SVGTween : public engine::Behaviour {
public:
    engine::Color EndColor = engine::Color::white();
    float Duration = 1.0f;
    bool Yoyo = true;
    tween::Ease EaseType = tween::Ease::Linear;
    bool AutoPlay = true;

    void DoStart();

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    engine::Ref<engine::vector::VectorRenderer> _renderer;
    engine::Color _startColor = engine::Color::white();
    bool _forward = true;
    tween::TweenHandle _tween;

    ENGINE_FIELDS(EndColor, Duration, Yoyo, EaseType, AutoPlay)
};

}  // namespace TB::QL::Core
