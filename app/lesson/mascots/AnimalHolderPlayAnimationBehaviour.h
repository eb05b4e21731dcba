#pragma once

#include <string>

#include "app/activities/TapInteractListener.h"
#include "engine/core/Routine.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"

namespace TB::QL::Lesson {

class LessonAnimalHolder;

// A chain step that plays one animation on a mascot holder and finishes its duration later
// (also without a holder, which plays nothing).
class AnimalHolderPlayAnimationBehaviour : public Core::TapInteractListener {
public:
    engine::Ref<LessonAnimalHolder> holder;
    std::string animationName;
    float animationDuration = 1.0f;

    void BreakBehaviour() override;

protected:
    void DoTapBehaviour() override;

private:
    engine::Coroutine _finish;

    ENGINE_DERIVED_FIELDS(Core::TapInteractListener, holder, animationName, animationDuration)
};

}  // namespace TB::QL::Lesson
