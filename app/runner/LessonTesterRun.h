#pragma once

#include <string>
#include <string_view>

#include "engine/core/Delegate.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"

namespace TB::QL {

// The runner's --lesson-tester: when the lesson scene has loaded, it is put in its test mode with
// a LessonTester that asks for the teaching-module tester sector of the run's lesson, and the
// named teaching module (a built-in template) is placed in the scene for the tester to try. The
// tester never ends, so the run goes on until its limit. Main thread only.
class LessonTesterRun {
public:
    static constexpr const char* ModuleFolder = "Lesson/LessonSectors/ModularizedLesson/TeachingModules/";

    // A module's name as the tester reads it: a word of letters, "_", then its character; nothing
    // that could step out of the module folder.
    static bool IsModuleName(std::string_view name);

    LessonTesterRun(int lessonId, std::string moduleName);
    ~LessonTesterRun();
    LessonTesterRun(const LessonTesterRun&) = delete;
    LessonTesterRun& operator=(const LessonTesterRun&) = delete;

private:
    void OnSceneLoaded(engine::Scene scene, engine::LoadSceneMode mode);

    int _lessonId;
    std::string _moduleName;
    bool _placed = false;
    engine::Delegate<void(engine::Scene, engine::LoadSceneMode)> _handler;
};

}  // namespace TB::QL
