/*
 * Runs the listen-and-repeat rounds as a chain of coroutines: DoStart settles the limitation and
 * microphone permission, StartReadLesson leads through the prompt and the character's voice to
 * RecordAndCompare, and the result either ends the activity or loops back to StartFollowReadFlow
 * after a delay. The speech callbacks and the recording coroutine meet in a shared Attempt: a
 * callback sets its result and empties waitTime, which ends the coroutine's loop. Success, the
 * last failure and a skip end in DoFinish, which _finishing lets through once. Coroutines recheck
 * a Ref to the activity after their waits, as it may be destroyed meanwhile.
 */
#include "app/lesson/activities/ReadCharacterLesson.h"

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>


#include "app/activities/MusicPlayer.h"
#include "app/analytics/QLAnalytics.h"
#include "app/activities/SVGAnimator.h"
#include "app/lesson/activities/LessonActivityLog.h"
#include "app/lesson/LessonUtils.h"
#include "app/lesson/activities/ReadCharacterStatistic.h"
#include "app/media/SonelVoiceManager.h"
#include "app/utils/DelayInvoker.h"
#include "app/utils/InteractTweener.h"
#include "engine/core/GameObject.h"
#include "engine/core/StaticState.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "tween/Shortcuts.h"

namespace TB::QL::Lesson {
namespace {

using Limitation = GameManagement::EducationLimitation;
using Status = SonelVoiceManager::Status;

void Log(const std::string& text) { LessonActivityLog::Log(ReadCharacterLesson::LogHeader, text); }

bool Initialising(Status status) {
    return status == Status::None || status == Status::RequestingPermission || status == Status::Initializing;
}

}  // namespace

bool& ReadCharacterLesson::PermissionFlag() {
    static bool shown = false;
    static const engine::StaticStateReset reset("TB::QL::Lesson::ReadCharacterLesson", [] { shown = false; });
    return shown;
}

void ReadCharacterLesson::Initialize() {
    CharacterActivity::Initialize();
    _educationLimitation = GameManagement::EducationLimitationManager::GetEducationLimitation(LimitationKey);
    auto& speech = SonelVoiceManager::Instance();
    if (speech.CurrentStatus() == Status::None) speech.Initialize();
    // The first wave's width serves as the full height of the waves in SetSoundStrength; without a
    // first wave it is 1.
    _soundWaveScale = !soundWaves.empty() && soundWaves.front() ? soundWaves.front()->localScale().x : 1.0f;
    ToggleSoundWave(false);
    if (microphone) {
        auto* place = microphone->transform();
        _microOriginalPositionY = place->localPosition().y;
        auto position = place->localPosition();
        // Starts 5 units below its resting place: a microphone laid out at y = 2 waits at -3 until
        // ShowMicrophone slides it up to 2.
        position.y = _microOriginalPositionY - 5.0f;
        place->SetLocalPosition(position);
    }
}

void ReadCharacterLesson::DoStart() {
    CharacterActivity::DoStart();
    RetryCount = MaxReadChance;
    ReadCharacterStatistic::ResetReadPassScoreForCharacter();
    switch (_educationLimitation) {
        case Limitation::NotAllowed: DoSkip(); return;
        // Partly allowed plays the character's voice but does not record: AllowFollowRead is
        // false, so StartRecord skips after the sound.
        case Limitation::PartlyAllowed: StartReadLesson(); return;
        case Limitation::Allowed: break;
    }
    auto& speech = SonelVoiceManager::Instance();
    if (speech.HasPermissions()) {
        StartReadLesson();
        return;
    }
    // Asked once per run of the app: a child who refused is not asked at every reading.
    if (PermissionFlag()) {
        DoFinish();
        return;
    }
    engine::Ref<ReadCharacterLesson> self(this);
    // Subscribed before the request goes out, so an answer that comes at once is not missed. The
    // id is kept for the removal in OnSDKPermissionsUpdated or OnDestroy.
    _permissionHandler = speech.AddPermissionsUpdated([self](bool granted) {
        if (self) self->OnSDKPermissionsUpdated(granted);
    });
    speech.RequestNeededPermissions();
    _warningOnScreen = true;
    PermissionFlag() = true;
}

void ReadCharacterLesson::OnSDKPermissionsUpdated(bool accepted) {
    _warningOnScreen = false;
    // Unsubscribed on the first answer, so a later permission change cannot start the lesson a
    // second time; the zeroed id tells OnDestroy there is nothing left to remove.
    SonelVoiceManager::Instance().RemovePermissionsUpdated(_permissionHandler);
    _permissionHandler = 0;
    if (accepted) {
        StartReadLesson();
    } else {
        DoFinish();
    }
}

void ReadCharacterLesson::StartReadLesson() {
    engine::Ref<ReadCharacterLesson> self(this);
    auto next = [self] {
        if (self && !self->_finishing) self->StartCoroutine(self->PlayTobrikVO());
    };
    // A true answer means the board will call next itself, so calling it here too would start two
    // runs. The activity may be gone or ending by then, hence the test inside next.
    if (useTeachingBoard && ShowTeachingBoard && ShowTeachingBoard(next)) return;
    next();
}

engine::Routine ReadCharacterLesson::PlayTobrikVO() {
    engine::Ref<ReadCharacterLesson> self(this);
    if (AllowFollowRead()) {
        if (utilsHolder) utilsHolder->PlaySound("Tobrik_Read", transform(), false);
        co_await engine::WaitForSeconds(1.5f);
        if (!self) co_return;
    }
    StartFollowReadFlow();
}

void ReadCharacterLesson::StartFollowReadFlow() { StartCoroutine(PlayCharacterVO()); }

engine::Routine ReadCharacterLesson::PlayCharacterVO() {
    engine::Ref<ReadCharacterLesson> self(this);
    float length = 0.0f;
    ReadCharacter().PlaySound(length, {});
    if (length > 0.0f) {
        co_await engine::WaitForSeconds(length);
        if (!self) co_return;
        co_await engine::NextFrame();
        if (!self) co_return;
    }
    StartRecord();
}

void ReadCharacterLesson::StartRecord() {
    if (AllowFollowRead()) {
        StartRecord(false);
    } else {
        DoSkip();
    }
}

void ReadCharacterLesson::StartRecord(bool passAnyway) {
    // Counted before the attempt runs, so HasNextRound already includes the current one: with
    // RetryCount 3 it is true during attempts 1 and 2 and false during 3.
    ++_readCount;
    if (AllowFollowRead()) {
        StartCoroutine(RecordAndCompare(passAnyway));
    } else {
        DoSkip();
    }
}

engine::Routine ReadCharacterLesson::RecordAndCompare(bool passAnyway) {
    engine::Ref<ReadCharacterLesson> self(this);
    // The callbacks share ownership of this attempt, so one that comes late still writes to its
    // own attempt and not to the next round's.
    auto attempt = std::make_shared<Attempt>();
    _attempt = attempt;
    auto& speech = SonelVoiceManager::Instance();
    while (Initialising(speech.CurrentStatus())) {
        co_await engine::NextFrame();
        if (!self) co_return;
    }
    ShowMicrophone();
    if (LessonUtils* utils = utilsHolder ? utilsHolder->Utils() : nullptr) utils->PlayHear();
    attempt->waitTime = TimeOutTime;
    // Without a ready service the round still shows the microphone and waves for the full time;
    // the result stays Unknown and is handled as a time-out below, unless passAnyway is set.
    if (speech.CurrentStatus() != Status::Ready) {
        ToggleSoundWave(true);
        co_await engine::WaitForSeconds(TimeOutTime);
        if (!self) co_return;
        ToggleSoundWave(false);
    } else {
        speech.SetVeeManagerConfig(1, 90, 1, 90);
        const Character& reading = ReadCharacter();
        // IDs below 20000 are evaluated by name, the rest by pinyin: 19999 sends CharacterName,
        // 20000 sends pinyin.
        const std::string text = reading.ID < 20000 ? reading.CharacterName : reading.pinyin;
        ToggleMusic(false);
        speech.StartEvaluation(
            text, [self, attempt](const IEvaluationResult& result) { if (self) self->OnPartialResult(attempt, result); },
            [self, attempt](const IEvaluationResult&) { if (self) self->OnFinalResult(attempt); },
            [self, attempt](int volume) {
                attempt->volumes.push_back(volume);
                if (self) self->SetSoundStrength(static_cast<float>(volume) / 100.0f);
            },
            [self](const std::string& path) { if (self) self->OnRecordingPath(path); });
        ToggleSoundWave(true);
        // An empty waitTime means the attempt is decided, by a callback or by the countdown. With
        // 4.5 seconds and no result, the value falls by each frame's time until it is 0 or less,
        // and the next pass marks the time-out and empties it.
        while (attempt->waitTime) {
            if (*attempt->waitTime > 0.0f) {
                *attempt->waitTime -= engine::Time::deltaTime();
                attempt->recordedSeconds += engine::Time::deltaTime();
                co_await engine::NextFrame();
                if (!self) co_return;
            } else {
                Log("record and compare time out.");
                attempt->result = ResultType::TimeOut;
                attempt->waitTime.reset();
            }
        }
        speech.StopEvaluation();
        ToggleSoundWave(false);
        // Back on once the attempt is over, whether or not a recording was delivered.
        ToggleMusic(true);
        LogReadAttempt(*attempt);
    }
    HideMicrophone();
    // As long as the slide in HideMicrophone, so the microphone is down before the feedback
    // starts.
    co_await engine::WaitForSeconds(0.5f);
    if (!self) co_return;
    if (passAnyway) attempt->result = ResultType::Success;
    if (attempt->result == ResultType::Success) {
        // A pass the child was given, not earned, leaves the pass score where it was.
        if (!passAnyway) ReadCharacterStatistic::IncreaseReadPassScore();
        FinishWithReward(!passAnyway);
        co_return;
    }
    // A time-out lowers the bar as a failure does: from 50, two bad rounds give 25 and then 2,
    // since 0 is clamped to 2.
    ReadCharacterStatistic::DecreaseReadPassScore();
    if (attempt->result == ResultType::Failed) {
        OnReadFailed();
    } else {
        OnReadTimeOut();
    }
}

// The attempt's three loudest readings stand for its volume.
void ReadCharacterLesson::LogReadAttempt(const Attempt& attempt) const {
    std::vector<int> loudest = attempt.volumes;
    std::sort(loudest.begin(), loudest.end(), std::greater<>());
    // Pads with zeros when there were fewer than three readings, so the indexing below holds: 40
    // and 70 become 70, 40, 0.
    loudest.resize(3, 0);
    QLAnalytics::LogReadCharacter(_readCount, attempt.result == ResultType::Success, loudest[0], loudest[1], loudest[2],
                                  attempt.recordedSeconds, _lastScore);
}

void ReadCharacterLesson::OnPartialResult(const std::shared_ptr<Attempt>& attempt, const IEvaluationResult& result) {
    _lastResult = result;
    const int pass = ReadCharacterStatistic::ReadPassScore();
    Log("evaluate partial score is " + std::to_string(result.OveralResult()) + ", pass score is " + std::to_string(pass) + ".");
    // Passing means strictly above the bar: against 50, a 50 does not pass and a 51 does. At the
    // minimum score of 2 a partial result never decides, so the attempt waits for the final result
    // or the time-out.
    if (attempt->result == ResultType::Unknown && result.OveralResult() > pass && !ReadCharacterStatistic::IsMinScore()) {
        _lastScore = result.OveralResult();
        attempt->result = ResultType::Success;
        attempt->waitTime.reset();
        Log("isCompareSuccess is true.");
    }
}

void ReadCharacterLesson::OnFinalResult(const std::shared_ptr<Attempt>& attempt) {
    if (_lastResult) _lastScore = _lastResult->OveralResult();
    const int pass = ReadCharacterStatistic::ReadPassScore();
    // A result already settled by a partial pass or a time-out stands; a late final callback then
    // leaves it unchanged and goes on to the log.
    if (attempt->result == ResultType::Unknown) {
        attempt->waitTime.reset();
        attempt->result = _lastScore > pass ? ResultType::Success : ResultType::Failed;
    }
    Log("evaluate final score is " + std::to_string(_lastScore) + ", pass score is " + std::to_string(pass) +
        ", resultType is " + std::string(engine::EnumNames::Name(attempt->result)) + ".");
}

void ReadCharacterLesson::OnRecordingPath(const std::string& path) {
    // Nothing reads an earlier recording once a newer one exists.
    if (!cachePath.empty() && cachePath != path) DeleteRecording();
    cachePath = path;
    ToggleMusic(true);
}

void ReadCharacterLesson::OnReadFailed() {
    if (LessonUtils* utils = utilsHolder ? utilsHolder->Utils() : nullptr) utils->PlayWrongFeedback(HasNextRound());
    if (wrongHintTransform) Utils::InteractTweener::Shake(wrongHintTransform.get());
    engine::Ref<ReadCharacterLesson> self(this);
    _failedInvoke = DelayInvoker::Invoke(this, 1.2f, [self] {
        if (self) self->DelayDoFailedLogic();
    });
}

void ReadCharacterLesson::OnReadTimeOut() { OnReadFailed(); }

void ReadCharacterLesson::DelayDoFailedLogic() {
    if (_finishing) return;
    if (HasNextRound()) {
        StartFollowReadFlow();
    } else {
        FinishWithoutReward();
    }
}

void ReadCharacterLesson::FinishWithReward(bool withVO) {
    LessonUtils* utils = utilsHolder ? utilsHolder->Utils() : nullptr;
    if (!utils) {
        DoFinish();
        return;
    }
    utils->PlayReward(LessonUtils::RewardFXType::Big, [] {});
    utils->PlayCorrectFeedback(withVO);
    engine::Ref<ReadCharacterLesson> self(this);
    _finishInvoke = DelayInvoker::Invoke(this, 1.0f, [self] {
        if (self) self->DoFinish();
    });
}

void ReadCharacterLesson::FinishWithoutReward() { DoFinish(); }

void ReadCharacterLesson::DoFinish() {
    // One end only: a skip or a late delayed call during the finish changes nothing.
    if (_finishing) return;
    _finishing = true;
    ToggleSoundWave(false);
    ToggleMusic(true);
    DeleteRecording();
    // Started on DelayInvoker's instance and not on this activity, so StopAllCoroutines here does
    // not end it.
    DelayInvoker::Instance()->StartCoroutine(FinishAfterFrames());
}

engine::Routine ReadCharacterLesson::FinishAfterFrames() {
    engine::Ref<ReadCharacterLesson> self(this);
    co_await engine::NextFrame();
    co_await engine::NextFrame();
    // Calls the base version by name, because the override would return at once now that
    // _finishing is set.
    if (self) self->Activity::DoFinish();
}

void ReadCharacterLesson::DoSkip() {
    // Already ending: stopping its routines now would leave it unfinished.
    if (_finishing) return;
    // The recording coroutine is stopped midway and does not reach its own clean-up, so the
    // microphone is hidden here and DoFinish takes care of the waves and the music.
    SonelVoiceManager::Instance().CancelEvaluation();
    DelayInvoker::CancelInvoke(_failedInvoke);
    DelayInvoker::CancelInvoke(_finishInvoke);
    StopAllCoroutines();
    HideMicrophone();
    DoFinish();
}

void ReadCharacterLesson::OnDestroy() {
    _destroyed = true;
    // The speech service is shared, so an evaluation is cancelled only if this activity has begun
    // an attempt.
    if (_attempt && SonelVoiceManager::Instance().CurrentStatus() == Status::Evaluating)
        SonelVoiceManager::Instance().CancelEvaluation();
    if (_permissionHandler) SonelVoiceManager::Instance().RemovePermissionsUpdated(_permissionHandler);
    ToggleMusic(true);
    DeleteRecording();
}

void ReadCharacterLesson::ToggleMusic(bool on) {
    // Acts only on a change, so OnRecordingPath, RecordAndCompare, DoFinish and OnDestroy can each
    // ask for music and it is switched back on once per pause.
    if (on == !_musicPaused) return;
    _musicPaused = !on;
    Core::MusicPlayer::ToggleMusic(on);
}

void ReadCharacterLesson::DeleteRecording() {
    if (cachePath.empty()) return;
    SonelVoiceManager::DeleteRecording(cachePath);
    cachePath.clear();
}

void ReadCharacterLesson::ShowMicrophone() {
    if (!microphone) return;
    microphone->gameObject()->SetActive(true);
    if (microphone->Play("Microphone_Idle", true)) microphone->Stop();
    tween::LocalMoveY(microphone->transform(), _microOriginalPositionY, 0.5f).SetEase(tween::Ease::OutBack);
}

void ReadCharacterLesson::HideMicrophone() {
    if (!microphone) return;
    engine::Ref<Core::SVGAnimator> shown = microphone;
    tween::LocalMoveY(microphone->transform(), -10.0f, 0.5f).SetEase(tween::Ease::InQuad).OnComplete([shown] {
        if (shown) shown->gameObject()->SetActive(false);
    });
}

void ReadCharacterLesson::ToggleSoundWave(bool on) {
    for (const auto& wave : soundWaves)
        if (wave) wave->gameObject()->SetActive(on);
    SetSoundStrength(0.0f);
}

void ReadCharacterLesson::SetSoundStrength(float strength) {
    if (_destroyed) return;
    // Silence leaves a fifth of the full height: with a scale of 1.5, volume 0 gives 0.3, 50 gives
    // 0.9 and 100 gives 1.5.
    const float y = _soundWaveScale * engine::Mathf::Lerp(0.2f, 1.0f, strength);
    for (const auto& wave : soundWaves) {
        if (!wave) continue;
        auto scale = wave->localScale();
        scale.y = y;
        wave->SetLocalScale(scale);
    }
}

}  // namespace TB::QL::Lesson
