/*
 * Runs a tapping activity from the first tap to the finish. A tap enters at OnObjectTap, which
 * gives the right or wrong feedback, lowers remainingCorrectTapCount for a correct object and
 * reports the answer. The object's reaction and then its own interaction play, and the callback at
 * the end of AfterReaction decides whether to finish. If the settings ask for it, allowTap and
 * allowHintVO are closed during that chain, and AfterReaction opens them again while correct taps
 * remain. AutoFinish takes a separate path that plays the untapped correct objects without going
 * through OnObjectTap.
 */
#include "app/lesson/activities/GeneralTapActivity.h"

#include <memory>

#include "app/analytics/QLAnalytics.h"
#include "app/utils/DelayInvoker.h"
#include "engine/core/GameObject.h"

namespace TB::QL::Lesson {

void GeneralTapActivity::SetChallengeCallback(CharacterCallback characterCallback, QuestionCallback questionCallback) {
    challenge.Set(std::move(characterCallback), std::move(questionCallback));
}

// A positive count applies at once and again at a later Initialize. Zero or less leaves the
// running count alone and lets the next Initialize count the correct objects.
void GeneralTapActivity::ResetCorrectTapCount(int count) {
    overrideCorrectTapCount = count;
    if (count > 0) remainingCorrectTapCount = count;
}

void GeneralTapActivity::ToggleAllowInteract(bool allow) {
    allowTap = allow;
    ToggleBasicHint(allow && enableBasicHint);
}

std::vector<GeneralTapObject*> GeneralTapActivity::GetCorrectTapObjects() const {
    std::vector<GeneralTapObject*> result;
    for (const auto& object : tapObjects)
        if (object && object->IsCorrect()) result.push_back(object.get());
    return result;
}

std::vector<GeneralTapObject*> GeneralTapActivity::GetWrongTapObjects() const {
    std::vector<GeneralTapObject*> result;
    for (const auto& object : tapObjects)
        if (object && !object->IsCorrect()) result.push_back(object.get());
    return result;
}

int GeneralTapActivity::IndexOf(const GeneralTapObject* object) const {
    for (size_t i = 0; i < tapObjects.size(); ++i)
        if (tapObjects[i].get() == object) return static_cast<int>(i);
    return -1;
}

void GeneralTapActivity::Initialize() {
    GeneralInteractActivity::Initialize();
    remainingCorrectTapCount = 0;
    for (const auto& object : tapObjects) {
        if (!object) continue;
        object->Setup([this](GeneralTapObject* tapped) { OnObjectTap(tapped); });
        if (object->IsCorrect()) ++remainingCorrectTapCount;
    }
    // The override wins over the number of correct objects: with five of them and an override of
    // 2, two correct taps are enough.
    if (overrideCorrectTapCount > 0) remainingCorrectTapCount = overrideCorrectTapCount;
    allowTap = false;
    ToggleBasicHint(false);
}

void GeneralTapActivity::DoStart() {
    // Goes straight to CharacterActivity, past GeneralInteractActivity::DoStart, so code added
    // there does not run here. EnableHintAtDoStart is called separately, after the challenge has
    // begun its new run.
    CharacterActivity::DoStart();
    challenge.NewRun();
    EnableHintAtDoStart();
    for (const auto& object : tapObjects)
        if (object) object->ToggleTapCount(true);
    allowTap = true;
    ToggleBasicHint(enableBasicHint);
}

void GeneralTapActivity::OnObjectTap(GeneralTapObject* object) {
    if (!allowTap) return;
    ToggleInteractHint(currentState == State::Hint);
    bool countedCorrect = false;
    if (!object->IsTriggered()) {
        Note("tap on " + object->gameObject()->name());
        object->ToggleEnable(false);
        object->ToggleHint(false);
        if (showUIHint) object->ToggleUIHint(false);
        if (object->IsCorrect()) {
            DoCorrectInteract();
            // Lowered at the tap, before the reaction plays, so the callbacks in AfterReaction see
            // the new count. With two correct taps needed it goes 2, 1, 0, and at 0 the hints go
            // off on all objects.
            --remainingCorrectTapCount;
            DoOnCorrectTapSpecialLogic(IndexOf(object));
            countedCorrect = true;
            if (remainingCorrectTapCount <= 0) {
                ToggleBasicHint(false);
                for (const auto& other : tapObjects)
                    if (other) other->ToggleTapCount(false);
            }
        } else {
            DoWrongInteract();
        }
        if (disableTapWhileInteracting) {
            allowTap = false;
            ToggleBasicHint(false);
        }
        if (disableHintVOWhileInteracting) allowHintVO = false;
        // Reported before the reaction starts: a reaction that ends at once finishes the
        // question, and the answer's character callback comes before the question's.
        challenge.ReportCharacter(character, countedCorrect);
        // Set before the reaction plays: if that finishes the activity at once,
        // ShouldPlayDefaultReward must already see it.
        if (countedCorrect) correctTaped = true;
        engine::Ref<GeneralTapActivity> self(this);
        engine::Ref<GeneralTapObject> tapped(object);
        object->PlayCorrectOrWrongBehaviour([self, tapped, countedCorrect] {
            if (self && tapped) self->AfterReaction(tapped.get(), countedCorrect);
        });
        return;
    }
    // A repeated tap on a triggered object gets no feedback or reaction and leaves the count
    // alone; it is reported as not correct.
    challenge.ReportCharacter(character, false);
}

void GeneralTapActivity::AfterReaction(GeneralTapObject* object, bool countedCorrect) {
    engine::Ref<GeneralTapActivity> self(this);
    engine::Ref<GeneralTapObject> tapped(object);
    object->StartInteract([self, tapped, countedCorrect](Core::FinishListener*) {
        if (!self || !tapped) return;
        GeneralTapActivity* activity = self.get();
        if (activity->remainingCorrectTapCount > 0) {
            if (activity->disableTapWhileInteracting) {
                activity->allowTap = true;
                activity->ToggleBasicHint(activity->enableBasicHint);
            }
            activity->ToggleInteractHint(activity->currentState == State::Hint);
            activity->allowHintVO = true;
        }
        const bool correct = tapped->IsCorrect();
        // The finish waits for this callback, so an override of the hook has to call it, or the
        // last tap will not end the activity.
        activity->DoOnCorrectInteractFinishSpecialLogic(activity->IndexOf(tapped.get()), [self, tapped, correct, countedCorrect] {
            if (!self) return;
            GeneralTapActivity* a = self.get();
            if (a->puffWrongObject && !correct && tapped) tapped->PlayPuffEffect();
            // A correct object finishes the activity when no correct taps remain. A wrong one ends
            // it only under Once; under UntilCorrect the player goes on tapping.
            if (correct) {
                if (countedCorrect && a->remainingCorrectTapCount <= 0) {
                    a->DoFinish();
                    a->challenge.ReportQuestion(true);
                }
            } else if (a->playType == InteractPlayType::Once) {
                a->challenge.ReportQuestion(false);
                if (a->puffWrongObject) {
                    a->DelayEndActivity();
                } else {
                    a->DoFinish();
                }
            }
        });
    });
}

void GeneralTapActivity::DoOnCorrectInteractFinishSpecialLogic(int /*index*/, std::function<void()> callback) {
    if (callback) callback();
}

void GeneralTapActivity::DelayEndActivity() {
    engine::Ref<GeneralTapActivity> self(this);
    DelayInvoker::Invoke(this, DelayEndTime, [self] {
        if (self) self->DoFinish();
    });
}

void GeneralTapActivity::DoCorrectInteract() {
    QLAnalytics::ActivityMarkRight();
    GeneralInteractActivity::DoCorrectInteract();
    PlaySoundByName(isTeachingBoardActivity ? "QL_SFX_TapRightBoard" : "QL_SFX_TapRight", true);
}

void GeneralTapActivity::DoWrongInteract() {
    QLAnalytics::ActivityMarkWrong();
    GeneralInteractActivity::DoWrongInteract();
    PlaySoundByName(isTeachingBoardActivity ? "QL_SFX_TapWrongBoard" : "QL_SFX_TapWrong", true);
}

void GeneralTapActivity::PlayHintVO() {
    // Silences both lines below. After the first correct tap a non-empty secondaryHintVO replaces
    // the usual hint; without one the usual hint stays.
    if (!allowHintVO) return;
    if (correctTaped && !secondaryHintVO.empty()) {
        PlaySoundByName(secondaryHintVO, false);
        return;
    }
    GeneralInteractActivity::PlayHintVO();
}

// Once can also finish on a wrong tap, so it asks for correctTaped as well. In MonkeyMode neither
// play type gives the reward.
bool GeneralTapActivity::ShouldPlayDefaultReward() {
    switch (playType) {
        case InteractPlayType::Once:
            return playReward && currentState != State::MonkeyMode && correctTaped;
        case InteractPlayType::UntilCorrect:
            return playReward && currentState != State::MonkeyMode;
    }
    return false;
}

void GeneralTapActivity::ToggleBasicHint(bool on) {
    for (const auto& object : tapObjects) {
        if (!object) continue;
        object->ToggleHint(on);
        if (showUIHint) object->ToggleUIHint(on);
    }
}

// Staggers the bounces by 0.1: three untapped objects get delays of 0, 0.1 and 0.2. Triggered
// objects and empty slots take no turn in the sequence.
void GeneralTapActivity::ShowInteractHint() {
    float delay = 0;
    for (const auto& object : tapObjects) {
        if (!object || object->IsTriggered()) continue;
        object->ShowBounce(delay);
        delay += 0.1f;
    }
}

void GeneralTapActivity::ToggleShowAnswer(bool on) {
    for (const auto& object : tapObjects)
        if (object) object->ToggleHighlight(on && object->IsCorrect());
}

void GeneralTapActivity::AutoFinish() { StartCoroutine(AutoFinishRoutine()); }

// Plays the remaining correct objects one after another, then finishes. The loop holds its place
// in tapObjects across the waits, so the list must not change while this runs.
engine::Routine GeneralTapActivity::AutoFinishRoutine() {
    co_await engine::NextFrame();
    for (const auto& object : tapObjects) {
        if (!object || !object->IsCorrect() || object->IsTriggered()) continue;
        // Shared because the callback may still come after the coroutine's frame, and any plain
        // local in it, is gone.
        auto reported = std::make_shared<bool>(false);
        object->StartInteract([reported](Core::FinishListener*) { *reported = true; });
        // The object may be gone before it reports.
        engine::Ref<GeneralTapObject> waiting = object;
        const auto done = [reported, waiting] { return *reported || !waiting; };
        co_await engine::WaitUntil(done);
    }
    DoFinish();
}

// Triggered objects are switched as well; OnObjectTap still tells their taps apart by IsTriggered.
void GeneralTapActivity::ToggleInteracts(bool on) {
    for (const auto& object : tapObjects)
        if (object) object->ToggleEnable(on);
}

void GeneralTapActivity::DoToggleEnable(bool enable) {
    CharacterActivity::DoToggleEnable(enable);
    ToggleInteracts(enable);
    for (const auto& go : objectsToActive)
        if (go) go->SetActive(enable);
}

void GeneralTapActivity::DoSkip() {
    DoFinish();
    CharacterActivity::DoSkip();
}

}  // namespace TB::QL::Lesson
