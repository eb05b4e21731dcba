#pragma once

#include "app/activities/TapInteractListener.h"
#include "engine/core/Routine.h"
#include "engine/text/EnumNames.h"
#include "tween/TweenAnimation.h"

namespace TB::QL::Core {

// Restarts, kills or rewinds a content tween (the one on its own object when none is set). A
// restart passes control on after the tween's duration (its delay and loops not counted), the
// others at once.
class TweenControlBehaviour : public TapInteractListener {
public:
    enum class TweenControlActionType { Restart = 0, Kill = 1, Rewind = 2 };

    TweenControlActionType actionType = TweenControlActionType::Restart;
    engine::Ref<tween::TweenAnimation> targetTween;

protected:
    void DoTapBehaviour() override;
    void OnDestroy() override;

private:
    engine::Coroutine _finish;

    ENGINE_DERIVED_FIELDS(TapInteractListener, actionType, targetTween)
};

ENGINE_ENUM_NAMES(TweenControlBehaviour::TweenControlActionType, Restart, Kill, Rewind)

}  // namespace TB::QL::Core
