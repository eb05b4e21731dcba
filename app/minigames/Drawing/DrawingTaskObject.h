#pragma once

#include "app/lesson/activities/GeneralTapObject.h"
#include "engine/core/Fields.h"

namespace TB::QL::Minigame {

// The tap target of the drawing game's opening task. The task runs again at every question, so
// each time its activity sets it up it forgets the taps of the question before.
class DrawingTaskObject : public Lesson::GeneralTapObject {
public:
    void DoInitialize() override;

private:
    ENGINE_DERIVED_FIELDS(Lesson::GeneralTapObject)
};

}  // namespace TB::QL::Minigame
