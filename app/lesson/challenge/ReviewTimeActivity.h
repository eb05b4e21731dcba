#pragma once

#include <memory>
#include <vector>

#include "app/activities/ChangeAlphaBehaviour.h"
#include "app/activities/FinishListener.h"
#include "app/activities/PlayEffectBehaviour.h"
#include "app/activities/StopVOBehaviour.h"
#include "app/activities/TapChecker.h"
#include "app/lesson/activities/CharacterActivity.h"
#include "app/lesson/challenge/ChallengeActivity.h"
#include "app/lesson/challenge/ChallengeGraspRecords.h"
#include "app/lesson/challenge/ChallengeScoreHandler.h"
#include "app/lesson/challenge/ReviewTimeBoard.h"
#include "engine/core/AssetRef.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Task.h"

namespace engine {
class GameObject;
}

namespace TBCommon {
class SoundInfo;
class SoundList;
}

namespace TB::QL::Lesson::Challenge {

class LessonModularizedChallengeDataHolder;

// The opening of a challenge: one card per lesson character, flipped over one by one to show
// the recorded grasp; a card opens its character's page, and the start button hands the cards
// to the question rounds. The board is built once per sector from the lesson's challenge
// configuration (its teaching-board pictures); the word voices of the character pages load in
// the background of each opening. Main thread only.
class ReviewTimeActivity : public CharacterActivity {
public:
    engine::Ref<ReviewTimeBoard> reviewTimeBoard;
    engine::Ref<ChallengeScoreHandler> scoreHandler;
    engine::Ref<engine::GameObject> reviewAnim;
    engine::Ref<ChallengeActivity> challengeActivity;
    engine::Ref<LessonUtilsHolder> util;
    engine::Ref<Core::StopVOBehaviour> stopStartVO;
    GraspDictionary reviewTapObjectsGraspStatus;
    engine::Ref<Core::FinishListener> startBehavior;
    engine::Ref<Core::FinishListener> playReviewVO;
    engine::Ref<Core::ChangeAlphaBehaviour> fadeIn;
    engine::Ref<Core::ChangeAlphaBehaviour> fadeOut;
    engine::Ref<Core::PlayEffectBehaviour> startEffect;
    engine::Ref<engine::GameObject> bg;
    engine::Ref<engine::GameObject> fg;
    bool cardsGen = false;
    bool isCardFlip = false;

    bool Isrunning() const { return _isrunning; }
    // Builds the cards once per sector and wires the start button. A failure is logged
    // ("InitReviewTimeBoardFail : …") and the task still completes, so the sector goes on.
    engine::Task<void> InitReviewTimeBoard();
    void ReleaseAddressables();
    // The word voices loaded for the character pages, until the activity finishes.
    const std::vector<std::shared_ptr<TBCommon::SoundInfo>>& CachedSounds() const { return _cacheSoundList; }

protected:
    void Initialize() override;
    void DoStart() override;
    void DoFinish() override;
    void OnDestroy() override;

private:
    engine::Routine StartReviewTime();
    // The board's pictures, read and filled a few a frame while the review animation plays
    // rather than all in the frame the board shows.
    engine::Routine PreparePictures();
    engine::Task<void> GetAllWordSound();
    engine::Task<std::vector<engine::AssetRef>> ReadAllCharacterTeachingBoardPhoto();
    void GenerateCharacterCards(const std::vector<engine::AssetRef>& pictures);
    void OnStartButton(const Core::TapInfo& info);
    void ReleaseCache();

    bool _isrunning = false;
    bool _startAdded = false;
    std::vector<std::shared_ptr<TBCommon::SoundInfo>> _cacheSoundList;
    engine::Ref<LessonModularizedChallengeDataHolder> _holderCache;
    engine::Ref<TBCommon::SoundList> _wordSoundList;
    engine::Task<void> _wordSounds;

    ENGINE_DERIVED_FIELDS(CharacterActivity, reviewTimeBoard, scoreHandler, reviewAnim, challengeActivity, stopStartVO, startBehavior,
                          playReviewVO, fadeIn, fadeOut, startEffect, bg, fg)
};

}  // namespace TB::QL::Lesson::Challenge
