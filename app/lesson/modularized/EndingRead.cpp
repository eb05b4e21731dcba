/*
 * Drives the reading as a series of recordings: a time-out or a failed try starts a coroutine that
 * plays a sound, waits it out and records again. Success and skip both fly the card before handing
 * over to the base lesson.
 */
#include "app/lesson/modularized/EndingRead.h"

#include <memory>

#include "app/activities/ActivitySoundManager.h"
#include "app/activities/InteractBehaviourTrigger.h"
#include "app/data/Character.h"
#include "app/utils/DelayInvoker.h"

namespace TB::QL::Lesson::Modularized {

void EndingRead::Initialize() {
    ReadCharacterLesson::Initialize();
    if (onFinishTrigger) onFinishTrigger->DoInitialize();
}

void EndingRead::DoStart() {
    // Set ahead of the base start, so that the lesson begins with these limits.
    RetryCount = 1;
    TimeOutTime = 7.0f;
    ReadCharacterLesson::DoStart();
}

void EndingRead::StartReadLesson() { StartRecord(); }

void EndingRead::FinishWithoutReward() { StartCoroutine(PassAnywayFlow()); }

engine::Routine EndingRead::PassAnywayFlow() {
    const Character& read = _myCharacter ? *_myCharacter : character;
    float length = 0.0f;
    read.PlaySound(length, {});
    // Waits out the character's sound, whose duration PlaySound reports in length, so the new
    // recording does not overlap it.
    co_await engine::WaitForSeconds(length);
    co_await engine::NextFrame();
    co_await engine::WaitForSeconds(1.0f);
    StartRecord(true);
}

void EndingRead::OnReadTimeOut() {
    ++timeOutCount;
    // With the default allowance of 1, the first time-out counts 1 and replays the voice; the
    // second counts 2 and goes to the pass-anyway flow.
    if (timeOutCount > timeOutCountAllowed) {
        FinishWithoutReward();
        return;
    }
    StartCoroutine(TimeOutFlow());
}

engine::Routine EndingRead::TimeOutFlow() {
    if (!timeOutVO.empty()) {
        Core::ActivitySoundManager::PlaySound(timeOutVO);
        std::shared_ptr<engine::AudioClip> clip;
        if (Core::ActivitySoundManager::GetAudioClip(timeOutVO, clip) && clip) co_await engine::WaitForSeconds(clip->length());
    }
    StartRecord();
}

void EndingRead::FlyCard() {
    Core::ActivitySoundManager::PlaySound("QL_SFX_GemFly");
    if (onFinishTrigger) onFinishTrigger->StartInteract({});
}

void EndingRead::FinishWithReward(bool withVO) {
    FlyCard();
    DelayInvoker::Invoke(this, rewardVODelay, [] { Core::ActivitySoundManager::PlaySound("Tobrik_Reward"); });
    ReadCharacterLesson::FinishWithReward(withVO);
}

void EndingRead::DoSkip() {
    FlyCard();
    ReadCharacterLesson::DoSkip();
}

}  // namespace TB::QL::Lesson::Modularized
