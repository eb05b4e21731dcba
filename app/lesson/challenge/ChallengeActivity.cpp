/*
 * Connects the question board with scoring, review records and the end of the activity. Initialize
 * hands the board its callbacks and sets _boardReady; DoStart then either starts the board or
 * finishes at once. From there the board reports back through the callbacks, with answers going to
 * HandleCharacterReviewStatus and the end of play to DoFinish.
 */
#include "app/lesson/challenge/ChallengeActivity.h"

#include "app/data/RuntimeDataManager.h"
#include "app/lesson/LessonUtilsHolder.h"
#include "app/lesson/activities/LessonActivityLog.h"
#include "app/lesson/challenge/ChallengeQuestionController.h"
#include "app/lesson/challenge/ChallengeScoreHandler.h"
#include "app/lesson/challenge/ChooseQuestionBoard.h"
#include "engine/diagnostics/Debug.h"

namespace TB::QL::Lesson::Challenge {

using DataManagement::RuntimeDataManager;

namespace {
constexpr const char* GroupMissing = "charactergroup is null";
}

void ChallengeActivity::Initialize() {
    _controller = std::make_shared<ChallengeQuestionController>();
    // Cleared first, so both early returns below leave it false and DoStart goes to the ending.
    _boardReady = false;
    for (auto* behaviour : {playFadeAnimation.get(), flagRotate.get(), playChallengeStartVO.get()})
        if (behaviour) behaviour->DoInitialize();
    if (characterGroup.empty()) {
        engine::Debug::LogError(GroupMissing);
        return;
    }
    if (!chooseQuestionBoard) return;
    // The callbacks hold a Ref and test it, so one that fires after the activity is destroyed does
    // nothing.
    engine::Ref<ChallengeActivity> self(this);
    chooseQuestionBoard->Init(
        [self](const Character& character, bool correct) {
            if (self) self->HandleCharacterReviewStatus(character, correct);
        },
        util.get(), characterGroup,
        [self] {
            if (self) self->DoFinish();
        },
        _controller,
        [score = scoreHandler](bool passed) {
            if (score) score->RoundResult(passed);
        },
        flagRotate.get(), scoreHandler.get());
    _boardReady = true;
}

void ChallengeActivity::DoStart() {
    if (!_boardReady) {
        // Nothing to ask: the challenge goes on to its ending.
        LessonActivityLog::Log("ChallengeActivity", "no questions to play");
        DoFinish();
        return;
    }
    // The first slot is unlocked before the board starts; a missing page, an empty list or a null
    // slot is passed over.
    if (auto* page = chooseQuestionBoard->chooseQuestionPage.get(); page && !page->questionSlots.empty() && page->questionSlots[0])
        page->questionSlots[0]->status = QuestionSlot::SlotStatus::Unlock;
    chooseQuestionBoard->DoStart(util.get(), playFadeAnimation.get(), playChallengeStartVO.get(), scoreHandler.get());
}

// The first card with the same ID wins; null means the character has no card here.
ReviewTapObject* ChallengeActivity::SearchCard(const Character& character) const {
    for (const auto& card : tapObjects)
        if (card && card->character.ID == character.ID) return card.get();
    return nullptr;
}

void ChallengeActivity::HandleCharacterReviewStatus(const Character& character, bool correct) {
    // Created with the first answer if there is no list yet, because RecordAnswer takes it by
    // reference.
    if (!reviewTapObjectsGraspStatus) reviewTapObjectsGraspStatus = std::make_shared<DataManagement::GraspStatusList>();
    ReviewTapObject* card = SearchCard(character);
    // A character without a card is still recorded, with null in place of the card's status.
    ChallengeGraspRecords::RecordAnswer(*reviewTapObjectsGraspStatus, card ? &card->status : nullptr, character.ID, correct,
                                        RuntimeDataManager::CurrentLessonID());
}

}  // namespace TB::QL::Lesson::Challenge
