#pragma once

#include <string>

#include "app/activities/InteractBehaviourTrigger.h"
#include "app/lesson/activities/ReadCharacterLesson.h"
#include "engine/core/Fields.h"
#include "engine/core/Routine.h"

namespace TB::QL::Lesson::Modularized {

// The ending's read-aloud: the child reads at once and has one try; a failed try replays the
// character and then accepts the next try whatever it sounds like; a first time-out replays the
// time-out voice and listens again. Success sends the card flying. Main thread only.
class EndingRead : public ReadCharacterLesson {
public:
    std::string timeOutVO;
    Core::InteractBehaviourTrigger* onFinishTrigger = nullptr;
    float rewardVODelay = 0.0f;
    int timeOutCount = 0;
    int timeOutCountAllowed = 1;

protected:
    void Initialize() override;
    void DoStart() override;
    void DoSkip() override;
    void StartReadLesson() override;
    void OnReadTimeOut() override;
    void FinishWithReward(bool withVO) override;
    void FinishWithoutReward() override;

private:
    engine::Routine PassAnywayFlow();
    engine::Routine TimeOutFlow();
    void FlyCard();

    ENGINE_DERIVED_FIELDS(ReadCharacterLesson, timeOutVO, onFinishTrigger, rewardVODelay, timeOutCountAllowed)
};

}  // namespace TB::QL::Lesson::Modularized
