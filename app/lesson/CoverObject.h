#pragma once

#include "app/activities/InteractBehaviourTrigger.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class Transform;
}

namespace TB::QL::Lesson {

// A cover that fidgets every idleTriggerTime seconds until what hides behind it is found; then
// its uncover behaviour runs and the caller waits for it. Main thread only.
class CoverObject : public engine::Behaviour {
public:
    engine::Ref<Core::InteractBehaviourTrigger> idleTrigger;
    float idleTriggerTime = 5.0f;
    float idleTriggerTimeCounter = 0.0f;
    engine::Ref<Core::InteractBehaviourTrigger> uncoverTriger;
    bool IsUncovered = false;
    engine::Ref<engine::Transform> HidePos;
    engine::Ref<engine::Transform> OutPos;

    void Init();
    engine::Routine PlayUncover();
    // One frame of the idle count.
    void Tick(float deltaTime);

protected:
    void Update() override;

private:
    ENGINE_FIELDS(idleTrigger, idleTriggerTime, idleTriggerTimeCounter, uncoverTriger, IsUncovered, HidePos, OutPos)
};

}  // namespace TB::QL::Lesson
