#pragma once

#include <string>

#include "app/activities/TapInteractListener.h"
#include "engine/core/Routine.h"

namespace TB::QL::Core {

// Asks the lesson's background loader for a transition in, a transition out or another
// background, and passes control on 0.5 s later. Without a loader nothing happens; a name that
// is neither keyword nor background kind is logged and nothing is passed on.
class ChangeBackgroundBehaviour : public TapInteractListener {
public:
    // The camera transition kind: ZoomIn 0, Fade 1, None 2.
    int type = 0;
    // "TransitionIn", "TransitionOut" (any letter case) or a background kind's name.
    std::string BackgroundName;

protected:
    void DoTapBehaviour() override;

private:
    engine::Coroutine _finish;

    ENGINE_DERIVED_FIELDS(TapInteractListener, type, BackgroundName)
};

}  // namespace TB::QL::Core
