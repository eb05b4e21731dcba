#pragma once

namespace TB::QL::Lesson {

// A component of a sector template that shows one character: the sector's set-up pass hands it
// the lesson character, and the injectors hand it the character of its item.
class ILessonSetup {
public:
    virtual ~ILessonSetup() = default;
    // Adopts the character unless the component carries a character of its own, which wins.
    virtual void Setup(int characterID) = 0;
    // Adopts the character whatever the component carries.
    virtual void ForceSetup(int characterID) = 0;
};

}  // namespace TB::QL::Lesson
