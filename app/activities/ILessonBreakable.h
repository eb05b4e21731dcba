#pragma once

namespace TB::QL::Core {

// What a scene reset asks of every component below the branch it resets: drop pending work and
// owed reports, and go back to idle.
class ILessonBreakable {
public:
    virtual ~ILessonBreakable() = default;
    virtual void BreakBehaviour() = 0;
};

}  // namespace TB::QL::Core
