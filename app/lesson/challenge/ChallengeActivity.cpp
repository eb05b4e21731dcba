#include "app/lesson/challenge/ChallengeActivity.h"

#include "TBFramework/common/Tween/TBTweenTransform.h"
#include "app/activities/ActivitySoundManager.h"
#include "app/activities/MusicPlayer.h"
#include "app/data/RuntimeDataManager.h"
#include "app/lesson/LessonUtilsHolder.h"
#include "app/shell/Transition/CameraTransitionType.h"
#include "app/lesson/activities/LessonActivityLog.h"
#include "app/lesson/challenge/ChallengeQuestionController.h"
#include "app/lesson/challenge/ChallengeScoreHandler.h"
#include "app/lesson/challenge/ChooseQuestionBoard.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Transform.h"
#include "engine/diagnostics/Debug.h"

namespace TB::QL::Lesson::Challenge {

using DataManagement::RuntimeDataManager;

namespace {
constexpr const char* GroupMissing = "charactergroup is null";
}

// ChallengeActivity

void ChallengeActivity::Initialize() {
    _controller = std::make_shared<ChallengeQuestionController>();
    _boardReady = false;
    for (auto* behaviour : {playFadeAnimation.get(), flagRotate.get(), playChallengeStartVO.get()})
        if (behaviour) behaviour->DoInitialize();
    if (characterGroup.empty()) {
        engine::Debug::LogError(GroupMissing);
        return;
    }
    if (!chooseQuestionBoard) return;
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
    if (auto* page = chooseQuestionBoard->chooseQuestionPage.get(); page && !page->questionSlots.empty() && page->questionSlots[0])
        page->questionSlots[0]->status = QuestionSlot::SlotStatus::Unlock;
    chooseQuestionBoard->DoStart(util.get(), playFadeAnimation.get(), playChallengeStartVO.get(), scoreHandler.get());
}

ReviewTapObject* ChallengeActivity::SearchCard(const Character& character) const {
    for (const auto& card : tapObjects)
        if (card && card->character.ID == character.ID) return card.get();
    return nullptr;
}

void ChallengeActivity::HandleCharacterReviewStatus(const Character& character, bool correct) {
    if (!reviewTapObjectsGraspStatus) reviewTapObjectsGraspStatus = std::make_shared<DataManagement::GraspStatusList>();
    ReviewTapObject* card = SearchCard(character);
    ChallengeGraspRecords::RecordAnswer(*reviewTapObjectsGraspStatus, card ? &card->status : nullptr, character.ID, correct,
                                        RuntimeDataManager::CurrentLessonID());
}

// ReviewTimeMainPage

engine::Vector3 ReviewTimeMainPage::CardPosition(float middleX, float midY, float spacing, int k, int i, int totalLine, float offSet,
                                                 float z) {
    const float x = middleX - 2.0f * offSet + offSet * static_cast<float>(i);
    const float y = -(midY + spacing * (static_cast<float>(k) - static_cast<float>(totalLine + 1) / 2.0f));
    return {x, y, z};
}

// ReviewTimeActivity

void ReviewTimeActivity::Initialize() {
    if (fg) fg->SetActive(false);
    if (bg) bg->SetActive(false);
    if (characterGroup.empty()) {
        engine::Debug::LogError(GroupMissing);
        return;
    }
    if (reviewAnim) reviewAnim->SetActive(false);
}

void ReviewTimeActivity::InitReviewTimeBoard() {
    if (mainPage) mainPage->gameObject()->SetActive(false);
    GenerateCharacterCards();
    if (mainPage && mainPage->buttonGotoSelectQuestion && !_startAdded) {
        _startAdded = true;
        mainPage->buttonGotoSelectQuestion->OnTap.Add(engine::Bind(this, &ReviewTimeActivity::OnStartButton));
    }
}

void ReviewTimeActivity::GenerateCharacterCards() {
    if (cardsGen || !mainPage || !mainPage->characterInstance || !mainPage->characterGroup) return;
    const int count = static_cast<int>(characterGroup.size());
    const int totalLine = ReviewTimeMainPage::TotalLines(count);
    const float midY = mainPage->middleCenter ? mainPage->middleCenter->position().y : 0.0f;
    const float middleX = mainPage->middleCenter ? mainPage->middleCenter->localPosition().x : 0.0f;
    const float spacing = mainPage->BottomCenter ? midY - mainPage->BottomCenter->position().y : 2.0f;
    // A short group fills what it has; the places of missing characters stay empty.
    for (int index = 0; index < count && index < 5 * totalLine; ++index) {
        const int k = index / 5 + 1;
        const int i = index % 5;
        engine::GameObject* made = engine::Instantiate(mainPage->characterInstance.get(), mainPage->characterGroup.get(), false);
        made->SetActive(true);
        const float z = made->transform()->localPosition().z;
        made->transform()->SetLocalPosition(
            ReviewTimeMainPage::CardPosition(middleX, midY, spacing, k, i, totalLine, mainPage->offSet, z));
        auto* card = made->GetComponent<ReviewTapObject>();
        if (!card) continue;
        const Character& character = characterGroup[static_cast<std::size_t>(index)];
        const GraspStatus recorded = reviewTapObjectsGraspStatus ? ChallengeGraspRecords::Find(*reviewTapObjectsGraspStatus, character.ID)
                                                                 : GraspStatus::NotReview;
        card->Init(character, recorded);
    }
    mainPage->tapObjects.clear();
    for (auto* card : mainPage->characterGroup->gameObject()->GetComponentsInChildren<ReviewTapObject>(true))
        if (card->gameObject() != mainPage->characterInstance.get()) mainPage->tapObjects.push_back(card);
    cardsGen = true;
    LessonActivityLog::Log("ReviewTimeActivity", std::to_string(mainPage->tapObjects.size()) + " cards on " +
                                                     std::to_string(totalLine) + " lines");
}

void ReviewTimeActivity::DoStart() {
    Core::MusicPlayer::PlayMusic("BGM_CL_Review");
    StartCoroutine(StartReviewTime());
}

engine::Routine ReviewTimeActivity::StartReviewTime() {
    if (reviewAnim) reviewAnim->SetActive(true);
    co_await engine::WaitForSeconds(3.0f);
    if (util) util->ChangeBackground("TransitionIn", Common::CameraTransitionType::ZoomIn);
    co_await engine::WaitForSeconds(1.0f);
    if (fg) fg->SetActive(true);
    if (bg) bg->SetActive(true);
    if (util) util->ChangeBackground("TransitionOut", Common::CameraTransitionType::ZoomIn);
    if (mainPage) {
        mainPage->gameObject()->SetActive(true);
        mainPage->transform()->SetLocalPosition(engine::Vector3{0, 0, 0});
    }
    if (reviewAnim) reviewAnim->SetActive(false);
    if (mainPage) {
        for (const auto& card : mainPage->tapObjects) {
            if (!card) continue;
            TBCommon::TBTweenTransform::TBScale(card->transform(), engine::Vector3{1, 1, 1}, 0.2f, TBCommon::TBTweenEaseType::LinearNone);
            if (!isCardFlip) Core::ActivitySoundManager::PlaySound("QL_SFX_CardTurnOver");
            co_await engine::WaitForSeconds(0.25f);
        }
        isCardFlip = true;
        for (const auto& card : mainPage->tapObjects)
            if (card) card->SetStatus();
    }
    _isrunning = true;
    LessonActivityLog::Log("ReviewTimeActivity", "the cards show their grasp; start when ready");
}

void ReviewTimeActivity::OnStartButton(const Core::TapInfo&) {
    if (!_isrunning || State() != ActivityState::InProgress) return;
    _isrunning = false;
    if (!mainPage) return;
    // The cards show not-reviewed from here on; the records keep what they say.
    for (const auto& card : mainPage->tapObjects)
        if (card) card->status = GraspStatus::NotReview;
    if (challengeActivity && challengeActivity->util) {
        challengeActivity->util->PlaySound("SFX_CL_Review_Button_Start", nullptr, true);
    } else {
        Core::ActivitySoundManager::PlaySound("SFX_CL_Review_Button_Start");
    }
    const engine::Vector3 at = mainPage->transform()->position();
    TBCommon::TBTweenTransform::TBMove(mainPage->transform(), engine::Vector3{transform()->localPosition().x - 20.0f, at.y, at.z}, 0.3f,
                                       TBCommon::TBTweenEaseType::LinearNone);
    if (challengeActivity) challengeActivity->tapObjects = mainPage->tapObjects;
    LessonActivityLog::Log("ReviewTimeActivity", "start");
    DoFinish();
}

}  // namespace TB::QL::Lesson::Challenge
