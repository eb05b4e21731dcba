#pragma once

#include <string>
#include <vector>

#include "app/lesson/activities/GeneralTapObject.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Fields.h"

namespace TB::QL::Lesson {

// The tap activity's answer set: its tap objects and how many correct taps finish it. The
// tapping comes with the tap activity.
class GeneralTapActivity : public engine::Behaviour {
public:
    std::vector<engine::Ref<GeneralTapObject>> tapObjects;
    std::string hintVO;
    int overrideCorrectTapCount = 0;
    int remainingCorrectTapCount = 0;

    // Stores the override and, when above 0, takes it as the remaining count.
    void ResetCorrectTapCount(int count) {
        overrideCorrectTapCount = count;
        if (count > 0) remainingCorrectTapCount = count;
    }

private:
    ENGINE_FIELDS(tapObjects, hintVO, overrideCorrectTapCount)
};

}  // namespace TB::QL::Lesson
