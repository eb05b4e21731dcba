#pragma once

#include "app/lesson/activities/GeneralTapObject.h"
#include "engine/core/Fields.h"

namespace TB::QL::Lesson {

// A sun that rises with the child's taps: each counted tap raises the target blend by
// 1 / tapCount, and the background's blend follows it at 0.5 a second. Main thread only.
class TapRaiseSun : public GeneralTapObject {
public:
    static constexpr float BlendSpeed = 0.5f;

    float blend = 0.0f;
    float targetBlend = 0.0f;

    // One frame of the follow.
    void Follow(float deltaTime);

protected:
    void DoEachTapBehaviour() override;
    void Update() override;

private:
    ENGINE_DERIVED_FIELDS(GeneralTapObject, blend, targetBlend)
};

}  // namespace TB::QL::Lesson
