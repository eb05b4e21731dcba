#pragma once

#include <atomic>
#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/core/LessonType.h"
#include "app/core/QLDateTime.h"
#include "app/qa/ContentTestLogger.h"
#include "app/qa/LessonTestConfigData.h"
#include "app/shell/LoaderEventType.h"
#include "app/utils/IEventListener.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace TB::QL::Core {
class Activity;
}
namespace TB::QL::LearningTask::UI {
class NextTaskBoard;
}
namespace TB::QL::DataManagement {
class BaseScene;
}

namespace Quillora::ContentTester {

// The content auto-tester: in test mode it plays a range of lessons by itself. It follows the
// loader from scene to scene, hands every activity that starts to its auto-handler, watches each
// activity (240 s) and each lesson (the configured time-out) and skips what blocks, presses the
// skip-character button by configured combinations, moves the in-game date on as lessons per day
// are used up, and writes every step to its run's log. A hidden object kept across scene loads.
// Main thread only, but for the engine's log listener (any thread), which only counts.
class LessonTestController : public engine::Behaviour, public TB::QL::Utils::IEventListener<TB::QL::Core::LoaderEventType> {
public:
    static constexpr const char* ObjectName = "LessonTestController";
    static constexpr int MinRadicalId = 20000;
    static constexpr int RetryCount = 3;
    static constexpr float ActivityTimeoutSeconds = 240;
    static constexpr float AutoFinishDelaySeconds = 1;
    static constexpr float DoubleClickInterval = 0.2f;
    static constexpr const char* RunningText = "测试正在进行，如需开始新的测试请先停止当前测试。";

    // Null (logged) outside test mode; made on first use.
    static LessonTestController* Instance();
    static inline bool InTesting = false;

    int CurrentLessonId() const { return _lessonId; }
    const std::vector<int>& FailIdList() const { return _failIdList; }
    const ContentTestLogger* Logger() const { return _logger.get(); }

    // Answers once: true and "" when the run may start, else false and the reason.
    void CheckEnvironment(const LessonTestConfigData& config, std::function<void(bool, std::string)> callback);
    void StartTest(const LessonTestConfigData& config, std::function<void()> finishCallback);
    void SkipBlockLesson();
    void StopTest(bool testFinished);
    void OnEvent(TB::QL::Core::LoaderEventType type) override;

    // Every scene's result as it closes: the lesson id, the scene's name, pass, the game time it
    // took (for the run's own report).
    std::function<void(int lessonId, const std::string& scene, bool pass, float seconds)> OnSceneResult;
    // Activities of this class (short name) get a handler that never plays them, as an activity
    // whose handler hangs: the testers' way to see the time-outs at work. Empty: none.
    std::string StalledActivity;

    // A lesson's characters without radicals and duplicates, in catalogue order.
    static std::vector<int> TestedCharacters(const std::vector<int>& characterIds);
    // The check's steps that need neither the device's content nor its microphone: the reason, or "".
    static std::string CheckConfiguration(const LessonTestConfigData& config, bool inTesting, int lessonCount,
                                          int maxLessonPerDay);

    ~LessonTestController() override;

protected:
    void OnDestroy() override;

private:
    struct Place {
        int lessonId = -1, sectorIndex = -1, characterId = -1;
        std::string activityName, objectName;
    };

    engine::Routine CheckEnvironmentRoutine(LessonTestConfigData config);
    void Answer(bool pass, const std::string& message);
    engine::Routine HandleSceneLoaded(std::string scene);
    engine::Routine HandleSceneStart();
    engine::Routine HandleSceneFinish(std::string leaving, std::string target);
    void HandleNormalLessonTest(const std::string& scene, TB::QL::DataManagement::BaseScene* current, int timeout);
    engine::Routine HandleReviewCharacterTest(std::string scene, TB::QL::DataManagement::BaseScene* current);
    engine::Routine LessonTimeoutRoutine(float seconds);
    // `handler` receives the handler started, so that the activity's watchdog stops its own.
    engine::Routine AutoFinishActivityRoutine(engine::Ref<TB::QL::Core::Activity> activity, bool restart, bool pool,
                                              std::shared_ptr<engine::Coroutine> handler);
    static engine::Routine StalledHandler(engine::Ref<TB::QL::Core::Activity> activity);
    engine::Routine ActivityTimeoutRoutine(engine::Ref<TB::QL::Core::Activity> activity, std::shared_ptr<engine::Coroutine> handler,
                                           Place place);
    engine::Routine TryToSkipCharacter();
    engine::Routine TapTaskBoardRoutine(engine::Ref<TB::QL::LearningTask::UI::NextTaskBoard> board);
    void OnActivityManagerStart(int characterId);
    void OnActivityStart(TB::QL::Core::Activity* activity);
    void HandleTaskBoard(TB::QL::LearningTask::UI::NextTaskBoard* board);
    void UpdateSkipConfig(const std::vector<bool>& combination);
    bool TryToIncreaseLesson();
    bool CheckTestFinish(bool stopWhenFinish);
    bool NeedHandleLessonPractice() const;
    static bool IsPracticeAfterLesson(const std::string& scene);
    void ReadLesson();
    void OpenMeasurement();
    void CloseMeasurement(const std::string& scene);
    void StopRoutines();
    void Subscribe(bool managerStart, bool activityStart);
    void Unsubscribe();
    void SkipScene();

    LessonTestConfigData _configData;
    int _maxLessonPerDay = 3;
    bool _originTweenSafeMode = false;
    std::vector<int> _failIdList;
    engine::Coroutine _lessonTimeoutCounter;
    std::unique_ptr<ContentTestLogger> _logger;
    std::function<void(bool, std::string)> _checkResultCallback;
    std::function<void()> _testFinishCallback;
    int _lessonId = 0;
    TB::QL::LessonType _lessonType = TB::QL::LessonType::Lesson;
    std::vector<int> _characterIds;
    int _leftLessonCount = 0;
    std::vector<int> _characterList;
    int _currentCharacterId = -1, _previousCharacterId = -1;
    std::vector<std::vector<bool>> _skipConfigGroup;
    std::map<int, bool> _skipConfig;
    std::chrono::steady_clock::time_point _startTime;
    float _startGameTime = 0;
    std::atomic<int> _exceptionCount{0};
    bool _passTest = true;
    bool _onlyTapWrong = false;
    engine::Ref<TB::QL::Core::Activity> _lastActivity;
    engine::Coroutine _activityHandlerRoutine;
    std::vector<engine::Coroutine> _timeoutRoutines;
    engine::Coroutine _activityTimeoutCounter;
    // Each watched activity's watchdog and handler: an activity that starts again (a replayed
    // challenge) is watched afresh.
    struct Watch {
        engine::Coroutine watchdog;
        std::shared_ptr<engine::Coroutine> handler;
    };
    std::map<const TB::QL::Core::Activity*, Watch> _watches;
    // Activities started in the scene so far: a watchdog whose activity holds others that go on
    // starting (a challenge's questions) waits again instead of timing out.
    int _activityStarts = 0;
    engine::Coroutine _sceneStartRoutine;
    bool _inSkipLogic = false;
    bool _skipPressing = false;  // a press of the skip button is under way
    bool _measuring = false;
    int _managerStartSubscription = -1, _activityStartSubscription = -1, _taskBoardSubscription = -1;
    int _logSink = -1;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace Quillora::ContentTester
