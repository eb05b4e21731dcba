#pragma once

#include "app/data/GraspStatus.h"

namespace TB::QL {

// The challenge lessons' tap target for one reviewed character. Its grasp states are stored per
// character in the lesson progress; the component itself comes with the challenge lessons.
class ReviewTapObject {
public:
    using GraspStatus = QL::GraspStatus;
};

}  // namespace TB::QL
