#pragma once

namespace TB::QL::LearningTask {

// The developer-console line that shows the task celebration, since no screen opens it yet:
// "LessonTask.Show LESSON [TASK]" (TASK a learning-task name, MainLesson by default) celebrates
// that task over the current scene, also when it is finished already, and logs how it was
// answered. "LessonTask.Jump TASK LESSON" goes to a lesson's task as the hub's task board would
// (the practice after a lesson, the review, …), since no hub screen offers the jump yet, and logs
// a failed jump.
class LearningTaskConsoleCommands {
public:
    static constexpr const char* ShowCommand = "LessonTask.Show";
    static constexpr const char* GiftBoxCommand = "LessonTask.GiftBox";
    static constexpr const char* JumpCommand = "LessonTask.Jump";

    static void Register();
};

}  // namespace TB::QL::LearningTask
