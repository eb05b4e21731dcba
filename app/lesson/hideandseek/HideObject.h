#pragma once

#include <functional>
#include <string>

#include "app/activities/InteractBehaviourTrigger.h"
#include "app/activities/TapChecker.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace TB::QL::Lesson {

class CoverObject;

// An object hiding behind a cover in a hide-and-seek scene: it fidgets every idleTriggerTime
// seconds while hidden; a tap hands it to the activity, which uncovers it once.
class HideObject : public engine::Behaviour {
public:
    std::string Words;
    bool IsCorrect = false;
    engine::Ref<CoverObject> TheCoverObject;
    engine::Ref<Core::InteractBehaviourTrigger> idleTrigger;
    float idleTriggerTime = 5.0f;
    engine::Ref<Core::InteractBehaviourTrigger> uncoverTriger;
    engine::Ref<Core::TapChecker> tapChecker;
    bool IsUncovered = false;

    Core::TapChecker* TapChecker() const { return tapChecker.get(); }
    // Takes the tap callback; the first time also its tap checker. Hides it under its cover.
    void Init(std::function<void(HideObject*)> onTap);
    engine::Routine PlayCorrectTap();
    engine::Routine PlayWrongTap();
    engine::Routine JumpOut();
    // One frame of the idle count.
    void Tick(float deltaTime);

protected:
    void Update() override;
    void OnDestroy() override;

private:
    void Uncover();
    void HandleTap(const Core::TapInfo& info);

    std::function<void(HideObject*)> OnTap;
    float _idleCounter = 0.0f;
    bool _initialized = false;

    ENGINE_FIELDS(Words, IsCorrect, TheCoverObject, idleTrigger, idleTriggerTime, uncoverTriger, tapChecker)
};

}  // namespace TB::QL::Lesson
