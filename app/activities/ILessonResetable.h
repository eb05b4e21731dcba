#pragma once

namespace TB::QL::Core {

// A component a scene reset puts back into the state it had when its content was loaded.
class ILessonResetable {
public:
    virtual ~ILessonResetable() = default;
    virtual void ResetState() = 0;
};

}  // namespace TB::QL::Core
