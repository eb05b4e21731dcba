#pragma once

#include <memory>
#include <vector>

#include "app/activities/FinishListener.h"
#include "app/activities/TapChecker.h"
#include "app/lesson/ReviewTapObject.h"
#include "app/lesson/activities/CharacterActivity.h"
#include "app/lesson/challenge/ChallengeGraspRecords.h"
#include "app/lesson/challenge/ChallengeScoreHandler.h"
#include "app/lesson/challenge/ChooseQuestionBoard.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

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

// The cards of the board: laid out in lines of five (two lines up to ten characters, three
// from eleven on), centred on `middleCenter`, one spacing (its height above `BottomCenter`) apart.
class ReviewTimeMainPage : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> characterGroup;
    std::vector<engine::Ref<ReviewTapObject>> tapObjects;
    engine::Ref<engine::GameObject> characterInstance;
    float offSet = 2.0f;
    engine::Ref<Core::TapChecker> buttonGotoSelectQuestion;
    engine::Ref<engine::Transform> middleCenter;
    engine::Ref<engine::Transform> BottomCenter;

    // Where card `i` of line `k` (from 1) of `totalLine` goes.
    static engine::Vector3 CardPosition(float middleX, float midY, float spacing, int k, int i, int totalLine, float offSet, float z);
    static int TotalLines(int characters) { return characters < 11 ? 2 : 3; }

private:
    ENGINE_FIELDS(characterGroup, characterInstance, offSet, buttonGotoSelectQuestion, middleCenter, BottomCenter)
};

// The opening of a challenge: one card per lesson character, flipped over one by one to show
// the recorded grasp, and the start button that hands the cards to the question rounds.
// Main thread only.
class ReviewTimeActivity : public CharacterActivity {
public:
    engine::Ref<ReviewTimeMainPage> mainPage;
    engine::Ref<ChallengeScoreHandler> scoreHandler;
    engine::Ref<engine::GameObject> reviewAnim;
    engine::Ref<ChallengeActivity> challengeActivity;
    engine::Ref<LessonUtilsHolder> util;
    GraspDictionary reviewTapObjectsGraspStatus;
    engine::Ref<engine::GameObject> bg;
    engine::Ref<engine::GameObject> fg;
    bool cardsGen = false;
    bool isCardFlip = false;

    bool Isrunning() const { return _isrunning; }
    // Builds the cards once per sector and wires the start button.
    void InitReviewTimeBoard();
    void ReleaseAddressables() {}

protected:
    void Initialize() override;
    void DoStart() override;

private:
    void GenerateCharacterCards();
    void OnStartButton(const Core::TapInfo& info);
    engine::Routine StartReviewTime();

    bool _isrunning = false;
    bool _startAdded = false;

    ENGINE_DERIVED_FIELDS(CharacterActivity, mainPage, scoreHandler, reviewAnim, challengeActivity, bg, fg)
};

}  // namespace TB::QL::Lesson::Challenge
