#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/core/LessonType.h"
#include "app/data/LessonConfigs.h"
#include "app/data/LessonFlowData.h"
#include "app/data/LessonTaskTypes.h"
#include "app/lesson/LessonTobrik.h"  // TobrikHolder reads it inline
#include "app/lesson/TobrikHolder.h"
#include "app/shell/BaseScene.h"
#include "engine/core/Event.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class Camera;
class GameObject;
}  // namespace engine

namespace engine::vector {
class SvgReadAhead;
}

namespace TBCommon {
class SoundPlayer;
}

namespace TB::QL::Core {
class UIBackButton;
}

namespace TB::QL::Lesson {

class LessonSectorBase;
class LessonUtils;

// The controller of the scene "Lesson": resolves the current lesson into its sector plan,
// prepares the shared assets (remote content, the two mascots, the in-package pin), then runs the
// sectors one after another behind the background loader's cover: load, initialise, run with the
// lesson music, clear. A sector's finished character is marked learned and uploaded; when all the
// lesson's characters are learned the lesson is completed (task marked, next lesson unlocked, the
// child's file saved) and, at a first completion, the task celebration plays before the hub.
// The back button and the back key quit to the hub. One lesson per scene load, reached through
// Instance(). Every log line goes to the app logger under "Lesson" as a cached line.
// Main thread only.
class Lesson : public DataManagement::BaseScene {
public:
    static constexpr const char* ClassName = "Lesson";
    static constexpr const char* InIPAPackage = "Assets/QLAssets/ResourcesAddressable/Lesson/Background/None.prefab";
    static constexpr const char* LessonSectorPath = "Lesson/LessonSectors/";
    static constexpr const char* KeyIsFirstTimeQuit = "Key_IsFirstTimeQuit";
    static constexpr const char* KeyIsFirstTimeFinishStudy = "Key_IsFirstTimeFinishStudy";
    static constexpr const char* LoadLessonWatch = "LoadLesson";
    // The lesson scene's content: the controller, its services and the mascots' places.
    static constexpr const char* ScenePrefabPath = "Lesson/LessonScene";
    static constexpr float ReadyForInteractionDelay = 0.4f;
    static constexpr int BackKeyPriority = 1;

    // The running lesson; none when there is none (a destroyed one counts as none).
    static Lesson* Instance();

    static bool IsMainLesson(LessonType type) { return LessonTypes::IsMainLesson(type); }
    static bool IsAnyComprehensiveLesson(LessonType type) { return LessonTypes::IsAnyComprehensiveLesson(type); }
    static bool IsMainLessonOrComprehensiveLesson(LessonType type) {
        return IsMainLesson(type) || IsAnyComprehensiveLesson(type);
    }
    static bool IsPracticeOrChallengeLesson(LessonType type) { return LessonTypes::IsPracticeOrChallengeLesson(type); }
    static bool IsSingleCharacterLesson(LessonType type, int lessonIndex) {
        return LessonTypes::IsSingleCharacterLesson(type, lessonIndex);
    }

    // Builds the scene "Lesson": its sounds, its screen with the back button, and the lesson
    // content (ScenePrefabPath) wired to them. A scene whose content cannot be made logs why and
    // keeps only its screen, whose back button still leads to the hub.
    static void BuildScene();

    // Raised once per lesson as it ends for the hub, with the reason ("lesson done", "quit",
    // "skip", "failed to load"): for the run's log.
    static engine::Event<std::string>& OnLessonEnd();
    // Every line the lesson logs, as it logs it: for the run's log.
    static engine::Event<std::string>& OnLogLine();

    // Wired in the scene.
    engine::Ref<TobrikHolder> tobrikHolder;
    engine::Ref<TobrikHolder> nuboHolder;
    engine::Ref<TBCommon::SoundPlayer> generalSoundPlayer;
    engine::Ref<Core::UIBackButton> uiBackButton;
    engine::Ref<engine::Camera> _uiCamera;

    // Raised with the reported id when a character not learned before is marked without skip.
    engine::Event<int> OnNewCharacterMarkEvent;
    // The reward activity clears and reads it.
    bool ShouldShowTaskStar = false;

    bool ReadyForInteraction() const override { return _readyForInteraction; }
    void SetReadyForInteraction(bool ready) override { _readyForInteraction = ready; }
    Core::UIBackButton* BackButton() const override;

    const LessonConfigs& MyLessonConfigs() const { return _myLessonConfigs; }
    const LessonInfo& MyLessonInfo() const { return _myLessonInfo; }
    // The plan; the skip controller may append a common ending while the lesson runs.
    LessonFlowData& FlowData() { return _flowData; }
    int SectorIndex() const { return _sectorIndex; }
    int LastStartedCharacterId() const { return _lastStartedCharacterId; }
    LessonSectorBase* CurrentSector() const;
    bool IsFirstTimeDone() const { return _isFirstTimeDone; }
    bool IsInResumeMode() const { return _isInResumeMode; }
    const std::vector<int>& ContinueStudyCharacters() const { return _continueStudyCharacters; }

    void MarkCharacterLearned(int characterId, bool useSkip);
    // The running sector counts as finished in its next frame.
    void BreakCurrentSectorFlow() { _breakCurrentSector = true; }
    static void SetLessonDoneFlag(const std::string& accessPoint);
    static void PlaySound(const std::string& name);
    Core::UIBackButton* GetBackButton() const;
    engine::Camera* GetUICamera() const;
    void OnActivityManagerStart(int characterId);
    // The back button's confirmed tap and the back key: quit to the hub.
    void UiBackButton_OnConfirmClickCallback();

    ~Lesson() override;

    ENGINE_FIELDS(tobrikHolder, nuboHolder)

protected:
    engine::Routine DoInitialize(std::function<void()> done) override;
    void DoStart() override;
    void DoEnd() override;
    void DoSkipLogic() override;
    void OnDestroy() override;

private:
    void Log(const std::string& text) const;
    void WireScene(engine::Camera* mainCamera, engine::Camera* uiCamera, Core::UIBackButton* backButton);
    bool RefuseUnknownLesson(std::function<void()>& done);
    void CheckTutorial();
    void SetupLessonParameters(const LessonFlowData& flowData);
    engine::Routine PrepareNecessaryAssets();
    engine::Routine PrepareInIPAAssets();
    engine::Routine LessonFlow();
    engine::Routine TransitionIn();
    engine::Routine TransitionOut();
    SectorRunData GetRunData(const LessonFlowData& flowData, int index) const;
    engine::Routine LoadSector(SectorLoadType loadType, SectorLoadData entry);
    engine::Routine InitializeSector(LessonSectorBase* sector, SectorRunData runData, int index);
    engine::Routine RunSector(std::string bgm, LessonSectorBase* sector);
    void ClearSector();
    bool ShouldSkipEntry(const SectorRunData& runData) const;
    void CallReadyCallback();
    bool CheckIsLessonFinish(std::string& log) const;
    // The completion, then the save of the child's file.
    void DoLessonFinishLogic(bool useSkip, std::string& log);
    void RecordLessonFinish(bool useSkip, std::string& log);
    void MarkAllCharacterLearned();
    // The task of a first completion: Challenge of the next lesson for practice and challenge
    // lessons, MainLesson of this one for the others.
    void TaskOfCompletion(int& lessonId, LearningTask::LearningTaskType& task) const;
    void LessonEndFlow(const std::string& reason);
    // Loads the hub, after the task celebration when this run first finished the lesson's task.
    void LoadMainHub(const std::string& reason);
    void GoToHub();
    engine::Routine LoadHubWhenLoaderIsFree();
    bool IsOCRAction() const;
    int Redirected(int characterId) const;
    int ProficiencyOf(int characterId) const;

    bool _readyForInteraction = false;
    LessonConfigs _myLessonConfigs;
    LessonInfo _myLessonInfo;
    LessonFlowData _flowData;
    int _sectorIndex = 0;
    int _lastStartedCharacterId = 0;
    std::string _sectorName;
    engine::Ref<LessonUtils> _utils;
    engine::Ref<LessonSectorBase> _currentSector;
    // The sector retired for a common ending: deactivated, kept for the skip controller, released
    // at the end.
    engine::Ref<LessonSectorBase> _retiredSector;
    // The current sector's pictures read ahead, for those it prepares after it is built.
    std::shared_ptr<engine::vector::SvgReadAhead> _sectorPictures;
    bool _breakCurrentSector = false;
    bool _isFirstTimeDone = false;
    bool _isInResumeMode = false;
    bool _isContinueStudy = false;
    std::vector<int> _continueStudyCharacters;
    bool _useCommonEnd = false;
    std::function<void()> _readyCallback;
    bool _firstTimeFinishTask = false;
    // The task this run finished, for the celebration before the hub.
    std::optional<std::pair<int, LearningTask::LearningTaskType>> _finishedTask;
    LearningTask::LearningTaskType _nextTaskType = LearningTask::LearningTaskType::None;
    engine::Ref<engine::GameObject> _inIPAAssets;
    bool _isSingleCharacterPractice = false;
    bool _isQRCodeLesson = false;
    int _lastCharacterId = 0;
    int _lastCharacterProficiencyBeforeStart = 0;
    // Why the sector being prepared cannot run; empty while it can.
    std::string _sectorFailure;
    bool _ending = false;
    bool _subscribed = false;
};

}  // namespace TB::QL::Lesson
