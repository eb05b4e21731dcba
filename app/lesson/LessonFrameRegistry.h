#pragma once

namespace TB::QL::Lesson {

// The content types that frame a lesson: intros, cut scenes, endings, rewards and the scene props.
// Called from LessonRegistry::RegisterTypes.
class LessonFrameRegistry {
public:
    static void RegisterTypes();
};

}  // namespace TB::QL::Lesson
