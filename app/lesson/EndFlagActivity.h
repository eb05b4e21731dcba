#pragma once

#include <string>

#include "app/lesson/activities/CharacterActivity.h"
#include "engine/core/Fields.h"

namespace TB::QL::Lesson {

// Placed at the end of a practice lesson's content: when it starts it tells the lesson its end
// was reached (a practice lesson completes only this way), then finishes so the flow goes on.
class EndFlagActivity : public CharacterActivity {
public:
    std::string MyName = "EndFlagActivity";

protected:
    void DoStart() override;

    ENGINE_DERIVED_FIELDS(CharacterActivity, MyName)
};

}  // namespace TB::QL::Lesson
