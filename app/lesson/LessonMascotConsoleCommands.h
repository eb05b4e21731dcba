#pragma once

namespace TB::QL::Lesson {

// The developer-console line that shows a mascot until the lesson scene places them:
// "Lesson.MascotHint TYPE" (a LessonAnimalType name, Tobrik by default) loads that mascot
// through the shared template cache onto a stage object named "MascotStage", plays its
// interaction hint with the highlight, and logs what it did or why it could not.
class LessonMascotConsoleCommands {
public:
    static constexpr const char* MascotHintCommand = "Lesson.MascotHint";
    static constexpr const char* StageName = "MascotStage";

    static void Register();
};

}  // namespace TB::QL::Lesson
