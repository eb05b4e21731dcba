#pragma once

#include "app/lesson/EndFlagActivity.h"
#include "engine/core/Fields.h"

namespace TB::QL::Lesson::Modularized {

// The last step of a modularized lesson's ending: marks the lesson done and ends.
class ModularizedEndingActivity : public EndFlagActivity {
public:
    ModularizedEndingActivity() { MyName = "ModularizedEndingActivity"; }

private:
    ENGINE_DERIVED_FIELDS(EndFlagActivity)
};

}  // namespace TB::QL::Lesson::Modularized
