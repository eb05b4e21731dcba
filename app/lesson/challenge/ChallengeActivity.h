#pragma once

#include <memory>
#include <vector>

#include "app/activities/FinishListener.h"
#include "app/activities/TapChecker.h"
#include "app/lesson/activities/CharacterActivity.h"
#include "app/lesson/challenge/ChallengeGraspRecords.h"
#include "app/lesson/challenge/ChallengeScoreHandler.h"
#include "app/lesson/challenge/ChooseQuestionBoard.h"
#include "app/lesson/challenge/ReviewTapObject.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace TB::QL::Lesson::Challenge {

class ChallengeQuestionController;

// The five question rounds of a challenge: the choice board rolls and runs them, and every
// answer in them moves the character's proficiency and its grasp record. Without characters it
// logs "charactergroup is null" and finishes as soon as it starts, so the challenge ends instead
// of waiting forever. Main thread only.
class ChallengeActivity : public CharacterActivity {
public:
    engine::Ref<ChooseQuestionBoard> chooseQuestionBoard;
    engine::Ref<ChallengeScoreHandler> scoreHandler;
    std::vector<engine::Ref<ReviewTapObject>> tapObjects;
    engine::Ref<Core::FinishListener> flagRotate;
    engine::Ref<LessonUtilsHolder> util;
    GraspDictionary reviewTapObjectsGraspStatus;
    engine::Ref<Core::FinishListener> playChallengeStartVO;
    engine::Ref<Core::FinishListener> playFadeAnimation;

    void HandleCharacterReviewStatus(const Character& character, bool correct);
    ReviewTapObject* SearchCard(const Character& character) const;
    ChallengeQuestionController* Controller() const { return _controller.get(); }

protected:
    void Initialize() override;
    void DoStart() override;
    void DoToggleEnable(bool) override {}

private:
    std::shared_ptr<ChallengeQuestionController> _controller;
    bool _boardReady = false;

    ENGINE_DERIVED_FIELDS(CharacterActivity, chooseQuestionBoard, scoreHandler, flagRotate, playChallengeStartVO, playFadeAnimation)
};

}  // namespace TB::QL::Lesson::Challenge
