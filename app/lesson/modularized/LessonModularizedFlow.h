#pragma once

#include <functional>
#include <string>
#include <vector>

#include "app/activities/ActivityManager.h"
#include "app/core/LessonType.h"
#include "app/lesson/modularized/IModularized.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"
#include "engine/core/Task.h"

namespace TB::QL::Lesson {
class LessonUtils;
class LessonUtilsHolder;
}

namespace TB::QL::Lesson::Modularized {

// One flow of a modularized lesson: its modules, set up from the lesson's configuration and
// loaded together, and the activity manager that runs what they produced. The main flow holds
// the intro, the choose-path board and the ending; a sub flow one character's modules. Main
// thread only.
class LessonModularizedFlow : public engine::Behaviour {
public:
    using Callback = std::function<void()>;
    using CharacterCallback = std::function<void(int characterId, bool skipped)>;

    engine::Ref<Core::ActivityManager> activityManager;
    std::vector<IModularized*> moduleList;
    // The character chosen on the board.
    engine::Event<std::string> OnFlowPaused;

    virtual engine::Task<void> ShowLoadingScreen();
    virtual engine::Task<void> LoadConfigs(LessonType type, int lessonIndex, int characterId) = 0;
    // Every module's Load, started in list order and awaited together.
    virtual engine::Task<void> LoadActivities();
    virtual engine::Task<void> Initialize(LessonUtilsHolder* utilsHolder) = 0;
    virtual void Toggle(bool enable) = 0;
    virtual void StartFlow(Callback callback, CharacterCallback mainActivityFinishCallback) = 0;
    virtual void ResumeFlow() = 0;
    virtual void TrySkip() = 0;
    virtual void Clear();
    virtual int MyCharacterID() = 0;

    // Both mascots of the lesson to their hidden place at once (each when present).
    static void HideMascots(LessonUtils* utils);

    // "no activity manager" for id and type without one.
    void GetCurrentActivityInfo(std::string& activityId, std::string& activityType, int& characterId);

private:
    ENGINE_FIELDS(activityManager)
};

}  // namespace TB::QL::Lesson::Modularized
