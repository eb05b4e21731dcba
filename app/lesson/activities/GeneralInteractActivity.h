#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "app/activities/FinishListener.h"
#include "app/lesson/LessonUtils.h"
#include "app/lesson/activities/CharacterActivity.h"
#include "app/shell/EventCounter.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/text/EnumNames.h"

namespace TBCommon {
class TBTouch;
}

namespace TB::QL::Lesson {

// The engine of the interactive kit (attach, tap and their kin): the hint states that escalate
// after every third wrong answer in a row (Hint → ShowAnswer → MonkeyMode) and fall back to Hint
// on a right one, the hint routine (a nudge every interactHintInterval seconds, the hint voice-over
// every hintVOInterval, an optional repeated behaviour), the right and wrong feedback and the
// default reward on finishing. Subclasses supply the hints, the answer, the input switch and the
// automatic finish. An activity finishes once per start. Main thread only.
class GeneralInteractActivity : public CharacterActivity {
public:
    enum class State { InActice = 0, Hint = 1, ShowAnswer = 2, MonkeyMode = 3 };

    bool playHintVoOnStart = true;
    std::string hintVO;
    float hintVOInterval = 15;
    bool playWrongVO = true;
    std::string overrideWrongVO;
    bool playReward = true;
    LessonUtils::RewardFXType rewardType = LessonUtils::RewardFXType::Big;
    bool enableBasicHint = true;
    bool enableInteractHint = true;
    float interactHintInterval = 5;
    engine::Ref<Core::FinishListener> hintBehaviour;
    float hintBehaviourInterval = 0;
    float delayTostartHintBehaviour = 0;

    State CurrentState() const { return currentState; }
    void SetHintVO(const std::string& name) { hintVO = name; }
    int WrongCount() const { return wrongCounter ? wrongCounter->currentCount : 0; }
    bool HintRoutineRunning() const { return hintCountCoroutine.IsRunning(); }

protected:
    virtual void ToggleBasicHint(bool on) = 0;
    virtual void ShowInteractHint() = 0;
    virtual void ToggleShowAnswer(bool on) = 0;
    virtual void AutoFinish() = 0;
    virtual void ToggleInteracts(bool on) = 0;
    virtual void EnableHintAtDoStart();
    virtual bool ShouldPlayDefaultReward();
    virtual void DoCorrectInteract();
    virtual void DoWrongInteract();
    virtual engine::Routine HintCounter();
    virtual void PlayHintVO();
    virtual void PlayHintBesideVO() {}
    virtual void OnWrongCounterTrigger();

    void Initialize() override;
    void DoStart() override;
    void DoFinish() override;
    void OnDestroy() override;

    void ToggleInteractHint(bool on);
    void ResetCounters();
    void DoAnyInteract();
    void StopHintVO();
    void ResetHintCounter();
    // The scene's utilities, through the sector's holder when there is one.
    LessonUtils* Utils() const;
    void PlaySoundByName(const std::string& name, bool forcePlay);
    // A line of the app log about this activity ("TapCharacter right answer").
    void Note(std::string_view what) const;

    State currentState = State::InActice;
    std::unique_ptr<EventCounter> wrongCounter;
    engine::Coroutine hintCountCoroutine;
    int playVOCountdown = 0;
    float interactHintTimer = 0, countDownTimer = 0, hintVoTimer = 0, hintBehaviourTimer = 0,
          delayTostartHintBehaviourTimer = 0;

private:
    void PlayOnWrongVO();
    void EnterMonkeyMode();
    void Handle_OnTouchDown(TBCommon::TBTouch* touch);
    void StopListeningToTouches();

    bool _listeningToTouches = false;

    ENGINE_DERIVED_FIELDS(CharacterActivity, playHintVoOnStart, hintVO, hintVOInterval, playWrongVO, overrideWrongVO,
                          playReward, rewardType, enableBasicHint, enableInteractHint, interactHintInterval,
                          hintBehaviour, hintBehaviourInterval, delayTostartHintBehaviour)
};

ENGINE_ENUM_NAMES(GeneralInteractActivity::State, InActice, Hint, ShowAnswer, MonkeyMode)

}  // namespace TB::QL::Lesson

namespace TB::QL::Lesson {
ENGINE_ENUM_NAMES(LessonUtils::RewardFXType, Big, Middle)
}
