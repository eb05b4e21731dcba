#pragma once

#include <string>

namespace TB::QL {

// The runner's --lesson: the lesson scene is entered for this catalogue lesson (the runtime
// data's current lesson, set just before the loader is asked for the scene) and plays its whole
// plan. The run's log shows every line the lesson logs ("quillora: Lesson: …"), each activity's
// start and finish, and how the lesson ended. Listens from construction to destruction.
// Main thread only.
class LessonRun {
public:
    explicit LessonRun(int lessonId);
    ~LessonRun();
    LessonRun(const LessonRun&) = delete;
    LessonRun& operator=(const LessonRun&) = delete;

    // Makes lessonId the lesson the scene plays; the scene request calls it before the load.
    void Enter() const;

private:
    int _lessonId;
};

}  // namespace TB::QL
