#pragma once

namespace TB::QL::Lesson {

// The developer-console line "Lesson.Skip": taps the running lesson's skip button twice, the
// first tap and then the confirming one, and logs what each did; "Lesson.Skip force" skips
// through the controller when the button is not shown.
class LessonSkipConsoleCommands {
public:
    static constexpr const char* SkipCommand = "Lesson.Skip";

    static void Register();
};

}  // namespace TB::QL::Lesson
