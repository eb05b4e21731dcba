#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/activities/SVGAnimator.h"
#include "app/lesson/activities/CharacterActivity.h"
#include "app/media/IEvaluationResult.h"
#include "app/shell/QLCustomGameDataManager.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/text/EnumNames.h"

namespace TB::QL::Lesson {

// The child hears a character and says it into the microphone; the speech evaluation scores each
// attempt against the adaptive pass score (ReadCharacterStatistic). Three attempts: a pass ends
// with the reward, three failures without. Recordings the evaluation keeps are deleted once the
// next one arrives and when the activity ends. Main thread only.
class ReadCharacterLesson : public CharacterActivity {
public:
    enum class ResultType { Unknown = 0, Success = 1, Failed = 2, TimeOut = 3 };
    static constexpr int MaxReadChance = 3;
    static constexpr const char* LogHeader = "ReadCharacterLesson";
    static constexpr const char* soundPath = "LessonReport/CharacterSoundRecord";
    static constexpr const char* LimitationKey = "characterReadActivity";
    // What the lesson's teaching board does before the first attempt: shows itself and calls the
    // continuation once it is down, answering true; false (the default, no board) continues at once.
    static inline std::function<bool(std::function<void()> continuation)> ShowTeachingBoard;

    engine::Ref<engine::Transform> wrongHintTransform;
    engine::Ref<Core::SVGAnimator> microphone;
    std::vector<engine::Ref<engine::Transform>> soundWaves;
    const Character* _myCharacter = nullptr;
    int RetryCount = MaxReadChance;
    float TimeOutTime = 4.5f;
    bool useTeachingBoard = false;
    std::string cachePath;

    bool WarningOnScreen() const { return _warningOnScreen; }
    bool ShouldSkip() const { return _educationLimitation == GameManagement::EducationLimitation::NotAllowed; }
    bool AllowFollowRead() const { return _educationLimitation == GameManagement::EducationLimitation::Allowed; }
    bool HasNextRound() const { return _readCount < RetryCount; }
    int ReadCount() const { return _readCount; }
    int LastScore() const { return _lastScore; }
    bool MusicPaused() const { return _musicPaused; }
    // Whether the activity has begun to end (a second end is refused).
    bool Finishing() const { return _finishing; }
    void OnReadSucceed(bool isPassAnyway) { FinishWithReward(!isPassAnyway); }

    void StartFollowReadFlow();
    void StartRecord();
    void StartRecord(bool passAnyway);
    void OnSDKPermissionsUpdated(bool accepted);
    void OnReadFailed();
    void DelayDoFailedLogic();

    // The process-wide "asked once" flag, for tests.
    static bool PermissionWarningShown() { return PermissionFlag(); }

    ENGINE_DERIVED_FIELDS(CharacterActivity, wrongHintTransform, microphone, soundWaves, TimeOutTime, useTeachingBoard)

protected:
    bool IsMainActivityProperty() const override { return true; }
    void Initialize() override;
    void DoStart() override;
    void DoFinish() override;
    void DoSkip() override;
    void OnDestroy() override;
    virtual void StartReadLesson();
    virtual void OnReadTimeOut();
    virtual void FinishWithReward(bool withVO);
    virtual void FinishWithoutReward();

private:
    struct Attempt {
        ResultType result = ResultType::Unknown;
        std::optional<float> waitTime;
        float recordedSeconds = 0.0f;
        std::vector<int> volumes;  // the microphone's readings, 0 to 100
    };

    engine::Routine PlayTobrikVO();
    engine::Routine PlayCharacterVO();
    engine::Routine RecordAndCompare(bool passAnyway);
    engine::Routine FinishAfterFrames();
    void LogReadAttempt(const Attempt& attempt) const;
    void OnPartialResult(const std::shared_ptr<Attempt>& attempt, const IEvaluationResult& result);
    void OnFinalResult(const std::shared_ptr<Attempt>& attempt);
    void OnRecordingPath(const std::string& path);
    void ToggleMusic(bool on);
    void ShowMicrophone();
    void HideMicrophone();
    void ToggleSoundWave(bool on);
    void SetSoundStrength(float strength);
    void DeleteRecording();
    const Character& ReadCharacter() const { return _myCharacter ? *_myCharacter : character; }
    static bool& PermissionFlag();

    bool _warningOnScreen = false;
    int _permissionHandler = 0;
    int _readCount = 0;
    float _microOriginalPositionY = 0.0f;
    int _lastScore = 0;
    std::optional<IEvaluationResult> _lastResult;
    float _soundWaveScale = 1.0f;
    bool _musicPaused = false;
    bool _finishing = false;
    bool _destroyed = false;
    std::shared_ptr<Attempt> _attempt;
    engine::Coroutine _failedInvoke;
    engine::Coroutine _finishInvoke;
    GameManagement::EducationLimitation _educationLimitation = GameManagement::EducationLimitation::Allowed;
};
ENGINE_ENUM_NAMES(ReadCharacterLesson::ResultType, Unknown, Success, Failed, TimeOut)

}  // namespace TB::QL::Lesson
