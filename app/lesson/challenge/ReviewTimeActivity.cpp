/*
 * Runs the opening of a challenge in two strands. InitReviewTimeBoard loads the teaching-board
 * pictures and builds the cards, while Initialize starts a background read of the word voices.
 * DoStart then plays the timed sequence in StartReviewTime, which flips the cards, shows their
 * marks and sets _isrunning; until that flag is set the start button is ignored. OnStartButton
 * passes the cards to the challenge activity and finishes. Voices are released at finish or
 * destruction, the picture holder separately through ReleaseAddressables. Tasks that wait hold a
 * Ref to the activity and test it before touching members again.
 */
#include "app/lesson/challenge/ReviewTimeActivity.h"

#include <algorithm>
#include <exception>
#include <initializer_list>
#include <stdexcept>

#include "TBFramework/common/SoundInfo.h"
#include "TBFramework/common/SoundList.h"
#include "TBFramework/common/SoundPlayer.h"
#include "TBFramework/common/Tween/TBTweenTransform.h"
#include "app/activities/ActivitySoundManager.h"
#include "app/activities/MusicPlayer.h"
#include "app/data/LessonConfigsContainer.h"
#include "app/data/RuntimeDataManager.h"
#include "app/downloads/LessonAssetsPathUtil.h"
#include "app/downloads/RemoteContentsManager.h"
#include "app/lesson/LessonUtilsHolder.h"
#include "app/lesson/activities/LessonActivityLog.h"
#include "app/lesson/challenge/ChallengeActivity.h"
#include "app/lesson/challenge/LessonModularizedChallengeDataHolder.h"
#include "app/lesson/challenge/ReviewCharacterPage.h"
#include "app/lesson/challenge/ReviewTapObject.h"
#include "app/lesson/challenge/ReviewTimeBoard.h"
#include "app/lesson/challenge/ReviewTimeMainPage.h"
#include "app/lesson/modularized/ModularizedContentLoader.h"
#include "app/shell/Transition/CameraTransitionType.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Transform.h"
#include "engine/diagnostics/Debug.h"
#include "engine/vector/SvgPicture.h"

namespace TB::QL::Lesson::Challenge {

using Core::DownloadContents::RemoteContentsManager;
using DataManagement::RuntimeDataManager;
using Modularized::ModularizedContentLoader;

namespace {

constexpr const char* Header = "ReviewTimeActivity";
constexpr const char* GroupMissing = "charactergroup is null";
constexpr int WordSoundPoolSize = 5;
// Each voice is a record read and parsed on the main thread: read all at once they cost one
// frame tens of milliseconds, so a frame reads this many and the next frame goes on.
constexpr int WordVoicesPerFrame = 8;

void Run(Core::FinishListener* behaviour) {
    if (behaviour) behaviour->StartInteract({});
}

void Init(Core::FinishListener* behaviour) {
    if (behaviour) behaviour->DoInitialize();
}

}  // namespace

void ReviewTimeActivity::Initialize() {
    for (Core::FinishListener* behaviour : std::initializer_list<Core::FinishListener*>{
             playReviewVO.get(), startBehavior.get(), fadeIn.get(), fadeOut.get(), startEffect.get()})
        Init(behaviour);
    // The foreground and background stay hidden until StartReviewTime brings them in during the
    // camera transition.
    if (fg) fg->SetActive(false);
    if (bg) bg->SetActive(false);
    // Without characters there are no words to read, so the voice load is not started.
    if (characterGroup.empty()) {
        engine::Debug::LogError(GroupMissing);
        return;
    }
    // Not awaited: the voices come in while the opening plays.
    _wordSounds = GetAllWordSound();
    if (reviewAnim) reviewAnim->SetActive(false);
}

engine::Task<void> ReviewTimeActivity::InitReviewTimeBoard() {
    engine::Ref<ReviewTimeActivity> self(this);
    ReviewTimeMainPage* mainPage = reviewTimeBoard ? reviewTimeBoard->mainPage.get() : nullptr;
    ReviewCharacterPage* characterPage = reviewTimeBoard ? reviewTimeBoard->characterPage.get() : nullptr;
    // Both pages are hidden before the first wait, so neither is seen while the pictures load.
    if (mainPage) mainPage->gameObject()->SetActive(false);
    if (characterPage) characterPage->gameObject()->SetActive(false);
    try {
        auto reading = ReadAllCharacterTeachingBoardPhoto();
        const std::vector<engine::AssetRef> pictures = co_await reading;
        // The activity can be destroyed during the wait; self turns null then, and no member may
        // be touched.
        if (!self) co_return;
        GenerateCharacterCards(pictures);
        Init(stopStartVO.get());
        // The flag keeps the tap handler from being added twice when this task runs again, since a
        // doubled handler would run the start steps twice on one tap.
        if (mainPage && mainPage->buttonGotoSelectQuestion && !_startAdded) {
            _startAdded = true;
            mainPage->buttonGotoSelectQuestion->OnTap.Add(engine::Bind(this, &ReviewTimeActivity::OnStartButton));
        }
        if (reviewTimeBoard) reviewTimeBoard->transform()->SetLocalPosition(engine::Vector3{0, 0, 0});
    } catch (...) {
        // A failed read ends here, before any card is made: cardsGen stays false, so a later call
        // can still build the board.
        engine::Debug::LogError("InitReviewTimeBoardFail : " + engine::Debug::Describe(std::current_exception()));
    }
}

engine::Task<std::vector<engine::AssetRef>> ReviewTimeActivity::ReadAllCharacterTeachingBoardPhoto() {
    engine::Ref<ReviewTimeActivity> self(this);
    LessonModularizedChallengeDataHolder* holder = nullptr;
    try {
        LessonConfigs record;
        // Thrown inside the try on purpose of one path: a lesson absent from the catalogue is
        // logged and rethrown below just like a failed load, and InitReviewTimeBoard catches both.
        if (!LessonConfigsContainer::GetLessonConfigs(RuntimeDataManager::CurrentLessonID(), record))
            throw std::runtime_error("lesson " + std::to_string(RuntimeDataManager::CurrentLessonID()) + " is not in the catalogue");
        auto loading = ModularizedContentLoader::Load<LessonModularizedChallengeDataHolder>(
            LessonAssetsPathUtil::GetLessonConfigPath(LessonType::Challenge, record.MyLessonInfo.LessonIndex));
        holder = co_await loading;
    } catch (...) {
        engine::Debug::LogError("ReadAllCharacterTeachingBoardPhotoFail!");
        throw;
    }
    // With the activity gone nothing would keep the holder for a later release, so it is released
    // here and the caller gets an empty list.
    if (!self) {
        ModularizedContentLoader::Release(holder);
        co_return std::vector<engine::AssetRef>{};
    }
    // A holder left from an earlier read is released before its reference is replaced; afterwards
    // nothing here could reach it.
    if (_holderCache) ModularizedContentLoader::Release(_holderCache.get());
    _holderCache = holder;
    co_return holder->data.teachingBoardPhotos;
}

void ReviewTimeActivity::GenerateCharacterCards(const std::vector<engine::AssetRef>& pictures) {
    ReviewTimeMainPage* page = reviewTimeBoard ? reviewTimeBoard->mainPage.get() : nullptr;
    // The cards are built once. The other tests need a page with both a card template and a parent
    // for the copies.
    if (cardsGen || !page || !page->characterInstance || !page->characterGroup) return;
    const int count = static_cast<int>(characterGroup.size());
    const int totalLine = ReviewTimeMainPage::TotalLines(count);
    const int rows = ReviewTimeMainPage::Rows(count);
    const float midY = page->middleCenter ? page->middleCenter->position().y : 0.0f;
    const float middleX = page->middleCenter ? page->middleCenter->localPosition().x : 0.0f;
    // The row spacing is the height between the middle and bottom markers: with y at 1.0 and -1.5
    // it is 2.5. Without a bottom marker it is 2.0.
    const float spacing = page->BottomCenter ? midY - page->BottomCenter->position().y : 2.0f;
    for (int k = 1; k <= totalLine; ++k) {
        for (int i = 0; i < ReviewTimeMainPage::LineCount(count, k); ++i) {
            const int index = ReviewTimeMainPage::LineLength * (k - 1) + i;
            // A short group fills what it has; the places of missing characters stay empty.
            if (index >= count) break;
            engine::GameObject* made = engine::Instantiate(page->characterInstance.get(), page->characterGroup.get(), false);
            made->SetActive(true);
            // The copy's own depth is read before the move and handed to CardPosition along with
            // the new place.
            const float z = made->transform()->localPosition().z;
            made->transform()->SetLocalPosition(ReviewTimeMainPage::CardPosition(middleX, midY, spacing, index, rows, page->offSet, z));
            auto* card = made->GetComponent<ReviewTapObject>();
            if (!card) continue;
            const Character& character = characterGroup[static_cast<std::size_t>(index)];
            // Pictures are matched to characters by position, not by ID, so both lists must keep
            // the same order. With six characters and four pictures, indices 4 and 5 get an empty
            // reference.
            const engine::AssetRef picture =
                static_cast<std::size_t>(index) < pictures.size() ? pictures[static_cast<std::size_t>(index)] : engine::AssetRef{};
            // Without a grasp dictionary the card starts as NotReview.
            const GraspStatus recorded = reviewTapObjectsGraspStatus
                                             ? ChallengeGraspRecords::Find(*reviewTapObjectsGraspStatus, character.ID)
                                             : GraspStatus::NotReview;
            card->Init(character, reviewTimeBoard->characterPage.get(), reviewTimeBoard.get(), page, picture, fadeIn.get(), fadeOut.get(),
                       utilsHolder.get(), recorded);
        }
    }
    page->tapObjects.clear();
    // The list is gathered from the children of the group, leaving out the template, which must
    // not be flipped or handed to the questions as a card.
    for (auto* card : page->characterGroup->gameObject()->GetComponentsInChildren<ReviewTapObject>(true))
        if (card->gameObject() != page->characterInstance.get()) page->tapObjects.push_back(card);
    // Set only once the list is complete; the early return above leaves it as it was.
    cardsGen = true;
    LessonActivityLog::Log(Header, std::to_string(page->tapObjects.size()) + " cards on " + std::to_string(totalLine) + " lines, in " +
                                       std::to_string(rows) + " rows");
}

engine::Task<void> ReviewTimeActivity::GetAllWordSound() {
    engine::Ref<ReviewTimeActivity> self(this);
    // A copy, because the loops below hold references into the group across waits, and a change to
    // the member meanwhile would leave them dangling.
    const std::vector<Character> group = characterGroup;
    std::vector<std::shared_ptr<TBCommon::SoundInfo>> loaded;
    int readThisFrame = 0;
    for (const Character& character : group) {
        // ShownWords is also what defines the words of the character page, so voices are read just
        // for words it shows.
        const std::vector<Word> shown = ReviewCharacterPage::ShownWords(character);
        for (const Word& word : shown) {
            // The word's own voice comes first, then its description; the sound list keeps that
            // order.
            for (const bool description : {false, true}) {
                // Reads 1 to 8 go through in one frame. The ninth makes the counter 9, so it is
                // reset to 1, counting the read about to happen, and the task waits for the next
                // frame.
                if (++readThisFrame > WordVoicesPerFrame) {
                    readThisFrame = 1;
                    co_await engine::NextFrame();
                    if (!self) co_return;
                }
                auto loading = description ? word.GetDescriptionSoundAsset() : word.GetWordSoundAsset();
                std::shared_ptr<TBCommon::SoundInfo> sound = co_await loading;
                // The sound just read is in no list yet, so it has to be released here. Those read
                // earlier are in _cacheSoundList, which OnDestroy clears through ReleaseCache.
                if (!self) {
                    if (sound) RemoteContentsManager::ReleaseContent(sound);
                    co_return;
                }
                // A missing voice is logged and skipped; the remaining ones still load.
                if (!sound) {
                    engine::Debug::LogError("can not find " + word.WordName + (description ? " description" : "") + " voice");
                    continue;
                }
                loaded.push_back(sound);
                // Recorded at once rather than after the loop, so that a release in the middle of
                // loading finds it.
                _cacheSoundList.push_back(sound);
            }
        }
    }
    TBCommon::SoundPlayer* player = util ? util->LessonSectorSoundPlayer() : utilsHolder ? utilsHolder->LessonSectorSoundPlayer() : nullptr;
    auto* list = player ? player->GetComponentInChildren<TBCommon::SoundList>(true) : nullptr;
    if (!list) co_return;
    _wordSoundList = list;
    // The new voices go in front of the sounds already listed, and the list is initialized only
    // once they are in.
    list->sounds.insert(list->sounds.begin(), loaded.begin(), loaded.end());
    list->Initialize(WordSoundPoolSize);
    LessonActivityLog::Log(Header, std::to_string(loaded.size()) + " word voices ready");
}

void ReviewTimeActivity::DoStart() {
    // A replay starts with the cards face down again: the start button waits for them.
    _isrunning = false;
    Core::MusicPlayer::PlayMusic("BGM_CL_Review");
    Run(startEffect.get());
    StartCoroutine(StartReviewTime());
}

engine::Routine ReviewTimeActivity::PreparePictures() {
    std::vector<engine::Ref<engine::vector::SvgPicture>> pictures;
    for (engine::GameObject* root : {reviewTimeBoard ? reviewTimeBoard->gameObject() : nullptr, fg.get(), bg.get()})
        if (root)
            for (auto* picture : root->GetComponentsInChildren<engine::vector::SvgPicture>(true)) pictures.emplace_back(picture);
    // One picture is prepared per frame, so 30 pictures take 30 frames. Each is tested again
    // because it may be destroyed during the waits.
    for (const auto& picture : pictures) {
        if (picture) picture->Prepare();
        co_await engine::NextFrame();
    }
}

engine::Routine ReviewTimeActivity::StartReviewTime() {
    if (reviewAnim) reviewAnim->SetActive(true);
    // Started without waiting for it, so the pictures are prepared during the pauses below.
    StartCoroutine(PreparePictures());
    Run(startBehavior.get());
    // The cards begin to flip 4 seconds in, after the waits of 3 and 1. At 0.25 seconds a card,
    // twelve cards take 3 more, so the start button works after about 7 seconds.
    co_await engine::WaitForSeconds(3.0f);
    if (util) util->ChangeBackground("TransitionIn", Common::CameraTransitionType::ZoomIn);
    co_await engine::WaitForSeconds(1.0f);
    Run(playReviewVO.get());
    if (fg) fg->SetActive(true);
    if (bg) bg->SetActive(true);
    if (util) util->ChangeBackground("TransitionOut", Common::CameraTransitionType::ZoomIn);
    ReviewTimeMainPage* page = reviewTimeBoard ? reviewTimeBoard->mainPage.get() : nullptr;
    if (page) page->gameObject()->SetActive(true);
    if (reviewAnim) reviewAnim->SetActive(false);
    // OnStartButton slides the board off to the left, so a replay has to bring it back.
    if (reviewTimeBoard) reviewTimeBoard->transform()->SetLocalPosition(engine::Vector3{0, 0, 0});
    if (page) {
        // The loop stays inside tapObjects across its waits, so the vector must not be changed
        // until it ends.
        for (const auto& card : page->tapObjects) {
            if (!card) continue;
            card->Flip();
            // isCardFlip becomes true after the first full pass, so later openings flip the cards
            // without this sound.
            if (!isCardFlip) Core::ActivitySoundManager::PlaySound("QL_SFX_CardTurnOver");
            co_await engine::WaitForSeconds(0.25f);
        }
    }
    isCardFlip = true;
    if (page)
        for (const auto& card : page->tapObjects)
            if (card) card->SetStatus();
    // Set last, when the marks have been asked to show; from here OnStartButton accepts a tap.
    _isrunning = true;
    LessonActivityLog::Log(Header, "the cards show their grasp; start when ready");
}

void ReviewTimeActivity::OnStartButton(const Core::TapInfo&) {
    // Before the cards are shown, or once the questions have begun, the button does nothing.
    if (!_isrunning || State() != ActivityState::InProgress) return;
    Run(stopStartVO.get());
    ReviewTimeMainPage* page = reviewTimeBoard ? reviewTimeBoard->mainPage.get() : nullptr;
    // The cards show not-reviewed from here on; the records keep what they say.
    if (page)
        for (const auto& card : page->tapObjects)
            if (card) card->status = GraspStatus::NotReview;
    if (challengeActivity && challengeActivity->util) {
        challengeActivity->util->PlaySound("SFX_CL_Review_Button_Start", nullptr, true);
    } else {
        Core::ActivitySoundManager::PlaySound("SFX_CL_Review_Button_Start");
    }
    if (reviewTimeBoard) {
        engine::Transform* board = reviewTimeBoard->transform();
        const engine::Vector3 at = board->position();
        // The target is 20 units left of the activity's local x: from 0 the board goes to -20,
        // from 2 to -18. Its height and depth are kept.
        TBCommon::TBTweenTransform::TBMove(board, engine::Vector3{transform()->localPosition().x - 20.0f, at.y, at.z}, 0.3f,
                                           TBCommon::TBTweenEaseType::LinearNone);
    }
    // The cards are handed over before DoFinish, so the challenge activity has them by the time
    // this one ends.
    if (challengeActivity && page) challengeActivity->tapObjects = page->tapObjects;
    LessonActivityLog::Log(Header, "start");
    DoFinish();
}

void ReviewTimeActivity::DoFinish() {
    CharacterActivity::DoFinish();
    // Only the voices go here. The picture holder stays, as the cards and their picture references
    // are kept for a replay.
    ReleaseCache();
}

void ReviewTimeActivity::OnDestroy() {
    // After a normal finish the cache is already empty and this does nothing; it matters when the
    // activity is destroyed before finishing.
    ReleaseCache();
    CharacterActivity::OnDestroy();
}

void ReviewTimeActivity::ReleaseCache() {
    // A released voice leaves the sector's list too, so a replay's voices are not added twice
    // and the list names no voice that is gone.
    if (_wordSoundList)
        std::erase_if(_wordSoundList->sounds,
                      [this](const auto& sound) { return std::find(_cacheSoundList.begin(), _cacheSoundList.end(), sound) != _cacheSoundList.end(); });
    // The sound list was filtered above while the cache still named its voices; clearing the cache
    // earlier would leave nothing to match.
    for (const auto& sound : _cacheSoundList)
        if (sound) RemoteContentsManager::ReleaseContent(sound);
    _cacheSoundList.clear();
}

void ReviewTimeActivity::ReleaseAddressables() {
    if (_holderCache) ModularizedContentLoader::Release(_holderCache.get());
    // Cleared so that a second call does not release the same holder again.
    _holderCache = nullptr;
}

}  // namespace TB::QL::Lesson::Challenge
