#pragma once

#include <functional>
#include <string>
#include <vector>

#include "app/activities/ActivityHolder.h"
#include "app/core/LessonType.h"
#include "app/data/LessonFlowData.h"
#include "app/lesson/SectorLastCommonState.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace TB::QL::Core {
class ActivityManager;
class IActivity;
}  // namespace TB::QL::Core

namespace TB::QL::Lesson {

class LessonSectorBase;

// Decides when the tap-again-to-skip button may show (lesson kind, running sector and activity,
// the child's settings, whether the character is learnt) and performs a confirmed skip: the
// character is marked learnt and its sector or part ends, and the shared scene is put back into
// the state the next content expects. The lesson scene, the sectors, the reset activities and
// every activity manager report to it; the lesson utilities connect the button. One per lesson
// scene, on its own object "SkipCharacterController". Main thread only.
class SkipCharacterController : public engine::Behaviour {
public:
    static constexpr const char* ObjectName = "SkipCharacterController";
    // Character ids from here on are radicals.
    static constexpr int MinRadicalId = 20000;
    static constexpr const char* SkipCharacterText = "再点一次跳过本字";
    static constexpr const char* EndStudyText = "再点一次结束学习";
    static constexpr const char* SkipReviewText = "再点一次跳过复习";
    static constexpr const char* LessonOneEndingPath =
        "Assets/QLAssets/ResourcesAddressable/Lesson/LessonSectors/Lesson/Lesson_1/Lesson_1-ending.prefab";
    static constexpr const char* CommonEndingPath =
        "Assets/QLAssets/ResourcesAddressable/Lesson/LessonSectors/Lesson/Lesson_CommonEnd.prefab";

    // What a skip asks of the running lesson; the lesson scene connects them while it runs.
    struct LessonCalls {
        std::function<void(int characterId, bool useSkip)> MarkCharacterLearned;
        // Ends the running sector.
        std::function<void()> BreakCurrentSectorFlow;
    };

    // Made on first use; forgotten when its object goes.
    static SkipCharacterController* Instance();
    static bool HasInstance() { return _instance != nullptr; }

    void ConnectLesson(LessonCalls calls) { _lesson = std::move(calls); }
    void RegisterButtonSetupCallback(std::function<void(const std::string&)> setupTextCallback,
                                     std::function<void(bool)> toggleVisualCallback);
    // The button's callback: false for the first tap, true for the confirming one.
    void OnTapSkipCharacter(bool isConfirm);

    // From the lesson scene.
    void HandleLessonInitialize(LessonType lessonType, int lessonIndex, int lessonId, SectorLoadType loadType,
                                int sectorCount, bool isResume, bool isContinueStudy,
                                std::vector<int32_t> continueStudyCharacters);
    void HandleSectorLoad(LessonSectorBase* sector);
    void HandleSectorStarting(LessonSectorBase* sector, int sectorIndex);
    void HandleSectorStarted();
    // True when the lesson is to end with the common ending (its load data is then in `list`).
    bool HandleSectorFinish(LessonSectorBase* sector, std::vector<SectorLoadData>& list);
    void HandleLessonQuit();

    // From sectors and reset activities.
    void HandleCharacterReviewInitialize(const SectorLastCommonState& state);
    void HandleResetSceneActivityWork(const SectorLastCommonState& state);
    void HandleResetSceneActivityFinish();

    // From the modularized flows.
    void HandleModularizedReviewStart(Core::ActivityManager* manager);
    void HandleModularizedReviewFinish();
    void HandleModularizedMainFlowStart(std::function<void()> skipFlowCallback);
    void HandleModularizedMainFlowFinish();
    void HandleModularizedSubFlowStarted();
    void HandleModularizedSubFlowFinish();

    // From every activity manager (through the activities' links).
    void HandleActivityManagerStart(Core::ActivityManager* manager,
                                    std::function<void(Core::IActivity*)> toggleActivitiesCallback,
                                    std::function<void()> onAllActivitiesFinishCallback);
    void HandleFindNextActivity(int currentIndex, int totalCount);
    void HandleActivityManagerFinish();
    void HandleActivityStart(Core::IActivity* activity);
    void HandleActivityFinish(Core::IActivity* activity);

    bool SectorShouldHideButton() const;

    // The kinds of activity the controller watches for; false for kinds the app does not have yet.
    static bool IsEndingActivity(const Core::IActivity* activity);
    static bool IsRewardActivity(const Core::IActivity* activity);
    static bool IsLessonIntro(const Core::IActivity* activity);

    // For the console and tests.
    int CharacterId() const { return _characterId; }
    // 0 until the lesson scene has started a lesson.
    int LessonId() const { return _lessonId; }
    bool InSkipCharacter() const { return _inSkipCharacter; }
    bool UseCommonEnd() const { return _useCommonEnd; }
    bool IsAdvanceLesson() const { return _isAdvanceLesson; }
    bool IsSingleCharacterLesson() const { return _isSingleCharacterLesson; }
    Core::ActivityManager* KeptManager() const { return _activityManager; }

protected:
    void OnDestroy() override;

private:
    void ToggleSkipButtonVisual(bool on);
    void ToggleSkipButtonVisualDelay(bool on, float seconds);
    void CancelDelayedToggle();
    void SetupText(const std::string& text);
    void RecoverScene();
    void PauseScene();
    void ResetCommonAssets(const SectorLastCommonState& state);
    void TryToSaveEndingHolder(LessonSectorBase* sector);
    void RecoverEndingHolder(LessonSectorBase* sector);
    SectorLoadData CommonEndSectorLoadData() const;
    void SkipAdvanceCharacter();

    static inline SkipCharacterController* _instance = nullptr;

    LessonCalls _lesson;
    std::function<void(const std::string&)> _setupTextCallback;
    std::function<void(bool)> _toggleVisualCallback;

    LessonType _lessonType = LessonType::Lesson;
    SectorLoadType _loadType = SectorLoadType::Path;
    int _lessonIndex = 0;
    int _lessonId = 0;
    int _sectorCount = 0;
    bool _isResume = false;
    bool _isContinueStudy = false;
    std::vector<int32_t> _continueStudyCharacters;
    bool _isSingleCharacterLesson = false;

    int _sectorIndex = 0;
    int _characterId = 0;
    bool _isAdvanceLesson = false;
    bool _isModularizedReview = false;
    bool _useCommonEnd = false;
    bool _inSkipCharacter = false;

    bool _hasEndingHolder = false;
    bool _hasRewardHolder = false;
    Core::ActivityHolder _endingHolder;
    Core::ActivityHolder _rewardHolder;

    Core::ActivityManager* _activityManager = nullptr;
    std::function<void()> _skipFlowCallback;
    std::function<void(Core::IActivity*)> _toggleActivitiesCallback;
    std::function<void()> _onAllActivitiesFinishCallback;
    engine::Coroutine _toggleVisualCoroutine;

    ENGINE_FIELDS()
};

}  // namespace TB::QL::Lesson
