#pragma once

#include "app/activities/TimelineWrapper.h"
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Fields.h"

namespace TB::QL::Core {
class TimelineMonoBehaviour;
class TimelineWrapper;
}  // namespace TB::QL::Core

namespace TB::QL::Lesson {
class LessonUtilsHolder;
}

namespace TB::QL::Lesson::Modularized {

// The root of a character's (or radical's) teaching template: its timeline drives the lesson's
// utilities and the flow's sound player through two forwarders, and its pages go onto the
// teaching board while it is set up.
class TeachingModule : public engine::Behaviour {
public:
    Core::TimelineWrapper* utilsHolder = nullptr;
    Core::TimelineWrapper* soundPlayer = nullptr;
    std::vector<engine::GameObject*> teachingBoardPages;

    void Setup(LessonUtilsHolder* holder, Core::TimelineMonoBehaviour* timelineSoundPlayer);
    void Clear();

private:
    LessonUtilsHolder* _lessonUtilsHolder = nullptr;

    ENGINE_FIELDS(utilsHolder, soundPlayer, teachingBoardPages)
};

}  // namespace TB::QL::Lesson::Modularized
