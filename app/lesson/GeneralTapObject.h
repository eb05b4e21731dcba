#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Fields.h"

namespace TB::QL::Lesson {

// A tap target of a tap activity: whether tapping it is right, and how many taps it takes.
// The tapping itself comes with the tap activity.
class GeneralTapObject : public engine::Behaviour {
public:
    bool correct = false;
    int tapCount = 1;

    // Out of the game for good (a character already learnt): it never takes a tap again.
    void DisableForever() {
        _disabledForever = true;
        SetEnabled(false);
    }
    bool IsDisabledForever() const { return _disabledForever; }

private:
    bool _disabledForever = false;

    ENGINE_FIELDS(correct, tapCount)
};

}  // namespace TB::QL::Lesson
