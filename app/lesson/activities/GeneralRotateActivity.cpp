/*
 * Runs an activity whose goal is to turn a set of objects. Initialize wires each object's touch
 * callback to the hint routine, DoStart arms the drags and counts the correct objects, and each
 * finish reported back by a correct object lowers that count until it reaches zero and DoFinish
 * runs. The objects do the turning themselves; this class passes them the enable switch and the
 * hints. Empty slots in the list are skipped.
 */
#include "app/lesson/activities/GeneralRotateActivity.h"

#include "engine/core/GameObject.h"

namespace TB::QL::Lesson {

std::vector<GeneralRotateObject*> GeneralRotateActivity::GetCorrectObjects() const {
    std::vector<GeneralRotateObject*> result;
    for (const auto& object : rotateObjects)
        if (object && object->IsCorrect()) result.push_back(object.get());
    return result;
}

std::vector<GeneralRotateObject*> GeneralRotateActivity::GetWrongObjects() const {
    std::vector<GeneralRotateObject*> result;
    for (const auto& object : rotateObjects)
        if (object && !object->IsCorrect()) result.push_back(object.get());
    return result;
}

void GeneralRotateActivity::Initialize() {
    GeneralInteractActivity::Initialize();
    engine::Ref<GeneralRotateActivity> self(this);
    for (const auto& object : rotateObjects) {
        if (!object) continue;
        // A finger on an object pauses the hint routine; lifting it starts the routine again.
        object->Initialize([self](bool on) {
            // A release after the finish starts nothing again.
            if (self) self->ToggleInteractHint(on && self->currentState == State::Hint);
        });
    }
    _canInteract = false;
}

void GeneralRotateActivity::DoStart() {
    GeneralInteractActivity::DoStart();
    // Counted afresh because OnObjectFinish lowers it: three correct objects take it 3, 2, 1, 0.
    remainingActiveRotateObjectCount = 0;
    engine::Ref<GeneralRotateActivity> self(this);
    for (const auto& object : rotateObjects) {
        if (!object) continue;
        object->Setup([self](GeneralRotateObject* finished) {
            if (self) self->OnObjectFinish(finished);
        });
        if (object->IsCorrect()) ++remainingActiveRotateObjectCount;
    }
    _canInteract = true;
}

void GeneralRotateActivity::OnObjectFinish(GeneralRotateObject* object) {
    // A wrong object can reach its limit too, but it was not counted in DoStart, so its finish
    // must not lower the total.
    if (!object || !object->IsCorrect()) return;
    Note("turned " + object->gameObject()->name() + " to its end");
    if (--remainingActiveRotateObjectCount == 0) DoFinish();
}

void GeneralRotateActivity::DoToggleEnable(bool enable) {
    // ToggleFunction gates the object's Update, so while the activity is disabled its objects
    // neither follow a finger nor coast.
    CharacterActivity::DoToggleEnable(enable);
    for (const auto& object : rotateObjects)
        if (object) object->ToggleFunction(enable);
}

void GeneralRotateActivity::ToggleBasicHint(bool on) {
    for (const auto& object : rotateObjects) {
        if (!object) continue;
        object->ToggleHint(on);
        if (showUIHint) object->ToggleUIHint(on);
    }
}

}  // namespace TB::QL::Lesson
