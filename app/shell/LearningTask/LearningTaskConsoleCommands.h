#pragma once

namespace TB::QL::LearningTask {

// The developer-console line that shows the task celebration, since no screen opens it yet:
// "LessonTask.Show LESSON [TASK]" (TASK a learning-task name, MainLesson by default) celebrates
// that task over the current scene, also when it is finished already, and logs how it was
// answered.
class LearningTaskConsoleCommands {
public:
    static constexpr const char* ShowCommand = "LessonTask.Show";
    static constexpr const char* GiftBoxCommand = "LessonTask.GiftBox";

    static void Register();
};

}  // namespace TB::QL::LearningTask
