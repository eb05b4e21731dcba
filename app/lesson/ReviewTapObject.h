#pragma once

namespace TB::QL {

// The challenge lessons' tap target for one reviewed character. Its grasp states are stored per
// character in the lesson progress; the component itself comes with the challenge lessons.
class ReviewTapObject {
public:
    enum class GraspStatus { NotReview = 0, Grasp = 1, NotGrasp = 2 };
};

}  // namespace TB::QL
