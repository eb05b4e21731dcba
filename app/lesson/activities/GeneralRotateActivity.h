#pragma once

#include <vector>

#include "app/lesson/activities/GeneralInteractActivity.h"
#include "app/lesson/activities/GeneralRotateObject.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"

namespace TB::QL::Lesson {

// Turn objects with a finger: the activity finishes once every correct object has been turned
// to its finishing limit. It has no wrong answers, shows no answer and never finishes by
// itself; its hint routine only repeats the hint voice-over. Main thread only.
class GeneralRotateActivity : public GeneralInteractActivity {
public:
    std::vector<engine::Ref<GeneralRotateObject>> rotateObjects;
    bool showUIHint = false;

    bool CanInteract() const { return _canInteract; }
    const std::vector<engine::Ref<GeneralRotateObject>>& RotateObjects() const { return rotateObjects; }
    int RemainingCount() const { return remainingActiveRotateObjectCount; }
    std::vector<GeneralRotateObject*> GetCorrectObjects() const;
    std::vector<GeneralRotateObject*> GetWrongObjects() const;

protected:
    void Initialize() override;
    void DoStart() override;
    void DoToggleEnable(bool enable) override;
    void ToggleBasicHint(bool on) override;
    void ShowInteractHint() override {}
    void ToggleShowAnswer(bool /*on*/) override {}
    void AutoFinish() override {}
    void ToggleInteracts(bool /*on*/) override {}

private:
    void OnObjectFinish(GeneralRotateObject* object);

    bool _canInteract = false;
    int remainingActiveRotateObjectCount = 0;

    ENGINE_DERIVED_FIELDS(GeneralInteractActivity, rotateObjects, showUIHint)
};

}  // namespace TB::QL::Lesson
