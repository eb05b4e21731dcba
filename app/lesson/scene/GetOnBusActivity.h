#pragma once

#include <functional>
#include <string>

#include "app/activities/SVGAnimator.h"
#include "app/lesson/activities/GeneralTapActivity.h"
#include "app/lesson/activities/GeneralTapObject.h"
#include "app/lesson/activities/ShowCharacterBehaviour.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

namespace engine {
class Transform;
}

namespace TB::QL::Lesson {

class LessonAnimal;

// An animal that walks and jumps onto the bus: a mascot below it plays its own walk, stop and
// jump animations, else its chicken plays the clips named after chickenName.
class GetOnBusObject : public GeneralTapObject {
public:
    static constexpr float ScaleCorrection = 1.16f;
    static constexpr float MoveSpeed = 5.0f;
    static constexpr float JumpHeight = 2.0f;
    static constexpr float JumpDuration = 0.5f;

    engine::Ref<Core::SVGAnimator> chicken;
    std::string chickenName;

    void WalkToPoint(const engine::Vector3& point, std::function<void()> callback);
    void JumpToPoint(const engine::Vector3& point, float delay, std::function<void()> callback);
    void PlayWalkAnimation();
    void PlayStopWalkAnimation();
    void PlayJumpAnimation();

protected:
    void OnDestroy() override;

private:
    LessonAnimal* Animal();
    void PlayChicken(const char* suffix, float scaleFactor);

    engine::Ref<LessonAnimal> animal;
    bool _animalLooked = false;
    float chickenOrigScale = 1.0f;
    bool _scaleTaken = false;

    ENGINE_DERIVED_FIELDS(GeneralTapObject, chicken, chickenName)
};

// Tap the right animals to let them board in pairs: the first of a pair waits at waitPoint1, the
// second walks to waitPoint2, the character is shown and both jump on and walk out. Taps stay off
// from the second tap of a pair until the waiting animal has jumped.
class GetOnBusActivity : public GeneralTapActivity {
public:
    static constexpr float WaitingJumpDelay = 1.0f;
    static constexpr float SecondJumpDelay = 1.5f;

    engine::Ref<engine::Transform> waitPoint1;
    engine::Ref<engine::Transform> waitPoint2;
    engine::Ref<engine::Transform> jumpPoint;
    engine::Ref<engine::Transform> walkOutPoint;
    engine::Ref<ShowCharacterBehaviour> characterToShow;

    GetOnBusObject* WaitingAnimal() const { return waitingAnimal.get(); }
    bool IsFinished() const { return isFinished; }

protected:
    void Initialize() override;
    void DoOnCorrectTapSpecialLogic(int index) override;
    void DoFinish() override;

private:
    engine::Vector3 Point(const engine::Ref<engine::Transform>& point) const;

    engine::Ref<GetOnBusObject> waitingAnimal;
    bool isFinished = false;

    ENGINE_DERIVED_FIELDS(GeneralTapActivity, waitPoint1, waitPoint2, jumpPoint, walkOutPoint, characterToShow)
};

}  // namespace TB::QL::Lesson
