#pragma once

#include "app/lesson/EndingActivity.h"
#include "engine/core/Fields.h"

namespace TB::QL::Lesson {

// An ending with nothing to show: it finishes as soon as it starts, with only the common
// activity finish and none of the ending's own steps.
class EmptyEndingActivity : public EndingActivity {
protected:
    void Initialize() override {}
    void DoStart() override { Core::Activity::DoFinish(); }

    ENGINE_DERIVED_FIELDS(EndingActivity)
};

}  // namespace TB::QL::Lesson
