/*
 * Gives interactive activities their hints, answer feedback and finish. A coroutine, switched by
 * ToggleInteractHint, times the spoken and shown hints. Answers go through DoCorrectInteract or
 * DoWrongInteract; wrong ones feed wrongCounter, whose callback moves currentState from Hint to
 * ShowAnswer to MonkeyMode, where the next touch calls AutoFinish. DoFinish sets InActice and ends
 * the activity, after the reward if there is one. Initialize has to run first, since it creates
 * wrongCounter.
 */
#include "app/lesson/activities/GeneralInteractActivity.h"

#include "TBFramework/common/Input/TBInput.h"
#include "app/analytics/QLAnalytics.h"
#include "app/activities/ActivitySoundManager.h"
#include "app/lesson/LessonUtilsHolder.h"
#include "app/lesson/activities/LessonActivityLog.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/text/EnumNames.h"

namespace TB::QL::Lesson {

LessonUtils* GeneralInteractActivity::Utils() const {
    // The holder's utilities win over the shared instance; callers test the result for null.
    if (utilsHolder && utilsHolder->Utils()) return utilsHolder->Utils();
    return LessonUtils::Instance();
}

void GeneralInteractActivity::PlaySoundByName(const std::string& name, bool forcePlay) {
    if (name.empty()) return;
    if (utilsHolder) {
        utilsHolder->PlaySound(name, transform(), forcePlay);
    } else {
        Core::ActivitySoundManager::PlaySound(name, transform());
    }
}

void GeneralInteractActivity::Note(std::string_view what) const {
    LessonActivityLog::Log("GeneralInteractActivity", gameObject()->name() + " " + std::string(what));
}

void GeneralInteractActivity::Initialize() {
    CharacterActivity::Initialize();
    wrongCounter = std::make_unique<EventCounter>(3, [this] { OnWrongCounterTrigger(); });
}

void GeneralInteractActivity::DoStart() {
    CharacterActivity::DoStart();
    EnableHintAtDoStart();
}

void GeneralInteractActivity::EnableHintAtDoStart() {
    if (currentState != State::Hint) Note("hint state Hint");
    currentState = State::Hint;
    if (playHintVoOnStart) PlayHintVO();
    ResetCounters();
    ToggleBasicHint(enableBasicHint);
    ToggleInteractHint(enableInteractHint);
}

void GeneralInteractActivity::ToggleInteractHint(bool on) {
    const bool wasOn = hintCountCoroutine.IsRunning();
    // Switching on while already on replaces the coroutine, so the hint timing starts afresh.
    if (wasOn) {
        StopCoroutine(hintCountCoroutine);
        ResetCounters();
    }
    hintCountCoroutine = on ? StartCoroutine(HintCounter()) : engine::Coroutine();
    if (wasOn != on) Note(on ? "interaction hints on" : "interaction hints off");
}

void GeneralInteractActivity::ResetHintCounter() {
    countDownTimer = 0;
    hintVoTimer = 0;
    playVOCountdown = 3;
    interactHintTimer = 0;
    // Starts full, so that just the start delay holds back the first hint behaviour: with an
    // interval of 10 and a delay of 2 it comes after about 2, then roughly every 10.
    hintBehaviourTimer = hintBehaviourInterval;
    delayTostartHintBehaviourTimer = 0;
}

engine::Routine GeneralInteractActivity::HintCounter() {
    ResetHintCounter();
    if (hintBehaviour) hintBehaviour->DoInitialize();
    co_await engine::NextFrame();
    while (true) {
        // Timers restart from 0 rather than carrying the excess over: at 0.4 a frame, an interval
        // of 5 is met at 5.2 and the extra 0.2 is dropped.
        if (interactHintTimer >= interactHintInterval) {
            ShowInteractHint();
            interactHintTimer = 0;
        }
        if (countDownTimer >= 5) {
            --playVOCountdown;
            countDownTimer = 0;
            if (playVOCountdown <= 0) playVOCountdown = 3;
        }
        if (hintVoTimer >= hintVOInterval) {
            PlayHintVO();
            PlayHintBesideVO();
            hintVoTimer = 0;
        }
        if (delayTostartHintBehaviourTimer >= delayTostartHintBehaviour && hintBehaviour &&
            hintBehaviourTimer >= hintBehaviourInterval) {
            hintBehaviour->StartInteract({});
            hintBehaviourTimer = 0;
        }
        const float dt = engine::Time::deltaTime();
        if (hintBehaviour) hintBehaviourTimer += dt;
        delayTostartHintBehaviourTimer += dt;
        interactHintTimer += dt;
        countDownTimer += dt;
        hintVoTimer += dt;
        co_await engine::NextFrame();
    }
}

void GeneralInteractActivity::PlayHintVO() {
    if (!hintVO.empty()) PlaySoundByName(hintVO, false);
}

void GeneralInteractActivity::StopHintVO() {
    if (hintVO.empty()) return;
    if (utilsHolder) {
        utilsHolder->StopSound(hintVO);
    } else {
        Core::ActivitySoundManager::StopSound(hintVO);
    }
}

void GeneralInteractActivity::DoCorrectInteract() {
    Note("right answer");
    if (currentState != State::Hint) Note("hint state Hint");
    // A right answer also leaves ShowAnswer, so later wrong answers start again from the first
    // step.
    currentState = State::Hint;
    ToggleShowAnswer(false);
    if (auto* utils = Utils()) utils->PlayCorrectFeedback(false);
    ToggleInteractHint(false);
    ResetCounters();
    StopHintVO();
}

void GeneralInteractActivity::DoWrongInteract() {
    Note("wrong answer");
    // Counted first, because the count may run OnWrongCounterTrigger, which can change the state
    // and show the answer before the feedback plays.
    if (wrongCounter) wrongCounter->Count();
    if (playWrongVO) PlayOnWrongVO();
    ToggleInteractHint(false);
    StopHintVO();
}

void GeneralInteractActivity::PlayOnWrongVO() {
    auto* utils = Utils();
    if (overrideWrongVO.empty()) {
        if (utils) utils->PlayWrongFeedback(true);
        return;
    }
    if (utils) utils->PlayWrongFeedback(false);
    PlaySoundByName(overrideWrongVO, false);
}

// In Hint this restarts the idle timing; in the other states it turns the hints off.
void GeneralInteractActivity::DoAnyInteract() { ToggleInteractHint(currentState == State::Hint); }

void GeneralInteractActivity::ResetCounters() {
    if (wrongCounter) wrongCounter->Clear();
}

void GeneralInteractActivity::OnWrongCounterTrigger() {
    switch (currentState) {
        case State::Hint:
            currentState = State::ShowAnswer;
            ToggleShowAnswer(true);
            break;
        case State::ShowAnswer:
            currentState = State::MonkeyMode;
            ToggleShowAnswer(false);
            EnterMonkeyMode();
            break;
        case State::InActice:
        case State::MonkeyMode:
            // Past the last step, or while inactive, the count is cleared without a change of
            // state.
            ResetCounters();
            return;
    }
    Note("hint state " + std::string(engine::EnumNames::Name(currentState)));
    ResetCounters();
}

void GeneralInteractActivity::EnterMonkeyMode() {
    ToggleInteracts(false);
    // The flag keeps this handler from being added twice to OnTouchDown, which does not belong to
    // this object.
    if (!_listeningToTouches) {
        TBCommon::TBInput::OnTouchDown.Add(engine::Bind(this, &GeneralInteractActivity::Handle_OnTouchDown));
        _listeningToTouches = true;
    }
}

void GeneralInteractActivity::Handle_OnTouchDown(TBCommon::TBTouch* /*touch*/) {
    // Done first so that a second touch does not start AutoFinish again.
    StopListeningToTouches();
    Note("finishes by itself");
    ToggleBasicHint(false);
    AutoFinish();
}

void GeneralInteractActivity::StopListeningToTouches() {
    if (!_listeningToTouches) return;
    _listeningToTouches = false;
    TBCommon::TBInput::OnTouchDown.Remove(engine::Bind(this, &GeneralInteractActivity::Handle_OnTouchDown));
}

void GeneralInteractActivity::OnDestroy() {
    // OnTouchDown is not tied to this activity's lifetime, so the handler has to come off before
    // the object goes.
    StopListeningToTouches();
    CharacterActivity::OnDestroy();
}

bool GeneralInteractActivity::ShouldPlayDefaultReward() { return playReward && currentState != State::MonkeyMode; }

void GeneralInteractActivity::DoFinish() {
    // A finished (or never started) activity ignores further finishes: a subclass flow and a
    // skip may both ask.
    if (currentState == State::InActice) return;
    // Asked before currentState changes: the test above looks for MonkeyMode, and once the state
    // is InActice it would grant a reward to an activity that finished by itself.
    const bool reward = ShouldPlayDefaultReward();
    Note(reward ? "finishes with its reward" : "finishes");
    currentState = State::InActice;
    ToggleBasicHint(false);
    ToggleInteractHint(false);
    StopListeningToTouches();
    auto* utils = reward ? Utils() : nullptr;
    if (utils) {
        engine::Ref<GeneralInteractActivity> self(this);
        utils->PlayReward(rewardType, [self] {
            // Calls CharacterActivity directly, since a plain DoFinish() would now stop at the
            // InActice check above.
            if (self) self->CharacterActivity::DoFinish();
        });
    } else {
        CharacterActivity::DoFinish();
    }
}

}  // namespace TB::QL::Lesson
