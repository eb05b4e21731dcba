#pragma once

namespace TB::QL {

// A challenge character's grasp state, as the lesson progress stores it per character. The
// challenge lessons' tap target names it ReviewTapObject::GraspStatus.
enum class GraspStatus { NotReview = 0, Grasp = 1, NotGrasp = 2 };

}  // namespace TB::QL
