/*
 * Builds one page per configured character, fills the pages with pictures and moves them across
 * the screen as each reports ready. SetConfigs has to come before Load, since it fills the
 * parallel lists that Load walks by index. A ready event leads through HandleActivityReadyToStart
 * and StartRoutine to MoveToActivity, which sends the previous page out, brings the new one in and
 * then lets it start. Pages are known by their position in _activities, and the index one past the
 * last stands for the closing board.
 */
#include "app/lesson/modularized/PhotoReview.h"

#include <algorithm>
#include <exception>
#include <memory>
#include <stdexcept>

#include "app/activities/ActivitySoundManager.h"
#include "app/data/CharacterDictionary.h"
#include "app/downloads/RemoteContentsManager.h"
#include "app/lesson/activities/LessonActivityLog.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Random.h"
#include "engine/diagnostics/Debug.h"
#include "engine/text/Format.h"
#include "tween/Shortcuts.h"
#include "tween/Tweens.h"

namespace TB::QL::Lesson::Modularized {
namespace {

constexpr const char* SlideSound = "QL_SFX_Slide";
constexpr float SlideTime = 1.0f;

float ClipLength(const std::string& sound) {
    std::shared_ptr<engine::AudioClip> clip;
    return Core::ActivitySoundManager::GetAudioClip(sound, clip) && clip ? clip->length() : 0.0f;
}

}  // namespace

void PhotoReview::SetConfigs(int chapter, const std::map<int, std::string>& configs) {
    _chapter = chapter;
    std::vector<PhotoReviewPhoto*> photos;
    // Pages follow the map's ascending ids: ids 7 and 3 give page 0 to 3 and page 1 to 7. Without
    // a template no page is made and the board gets an empty photo list.
    for (const auto& [characterId, word] : configs) {
        if (!activityReference) break;
        // The template itself serves as the first page and later ones are clones under the same
        // parent. With a template named P, the second page is called P(2).
        PhotoAttachActivity* page = _activities.empty()
                                        ? activityReference
                                        : engine::Instantiate(activityReference, activityReference->transform()->parent());
        if (page != activityReference) page->gameObject()->SetName(activityReference->gameObject()->name() + "(" + std::to_string(_activities.size() + 1) + ")");
        _activities.emplace_back(page);
        photos.push_back(page->visual);
        _charactersList.push_back(characterId);
        _wordsList.push_back(word);
        page->AddReadyToStartHandler(engine::Bind(this, &PhotoReview::HandleActivityReadyToStart));
        if (hidePosition) page->transform()->SetPosition(hidePosition->position());
    }
    if (!finishActivity) return;
    finishActivity->SetPhotos(std::move(photos));
    // The flag keeps a repeated SetConfigs from adding a second board handler, which would run the
    // last page's exit twice.
    if (_boardHandled) return;
    _boardHandled = true;
    // The board is the step after the last page: that page leaves as the board comes.
    engine::Ref<PhotoReview> self(this);
    finishActivity->OnBoardStart.Add([self](PhotoFinishActivity*) {
        if (self) self->MoveToActivity(static_cast<int>(self->_activities.size()), {});
    });
}

engine::Task<void> PhotoReview::Load() {
    std::exception_ptr failure;
    for (std::size_t i = 0; i < _activities.size(); ++i) {
        try {
            auto loading = LoadAssetsForActivity(_activities[i].get(), _charactersList[i], _wordsList[i]);
            co_await loading;
        } catch (...) {
            failure = std::current_exception();
        }
        if (failure) break;
    }
    if (failure) {
        engine::Debug::LogError(engine::Format("PhotoReview: error during setting up activity.\n{0}", engine::Debug::Describe(failure)));
        // The review module leaves a review that failed to load out rather than run it half set up.
        std::rethrow_exception(failure);
    }
}

engine::Task<void> PhotoReview::LoadAssetsForActivity(PhotoAttachActivity* page, int characterId, std::string wordText) {
    engine::Ref<PhotoAttachActivity> kept(page);
    // A page that is gone is an error that ends Load, whereas a missing character or word is only
    // logged and the next page still loads.
    if (!kept) throw std::runtime_error("the page of character " + std::to_string(characterId) + " is gone");
    const Character* character = nullptr;
    const Word* word = nullptr;
    if (!CharacterDictionary::GetCharacter(characterId, character) || !character || !CharacterDictionary::GetWord(wordText, word) || !word) {
        engine::Debug::LogWarning("PhotoReview: no character " + std::to_string(characterId) + " or word " + wordText + "; the page keeps its template.");
        co_return;
    }
    // The copies live in the coroutine frame, so nothing after the await depends on the pointers
    // into the dictionary.
    const Character shown = *character;
    const Word picked = *word;
    auto picture = picked.GetSvgAsset(page->GetPhotoParent());
    engine::GameObject* made = co_await picture;
    if (!kept) throw std::runtime_error("the page of character " + std::to_string(characterId) + " went while its photo loaded");
    wordsCache.push_back(made);
    kept->SetAssets(shown, &picked, made ? made->transform() : nullptr);
}

void PhotoReview::Clear() {
    for (engine::GameObject* picture : wordsCache)
        if (picture) Core::DownloadContents::RemoteContentsManager::ReleaseContent(picture);
    wordsCache.clear();
}

void PhotoReview::PlayTobrikVO(Callback callback) { StartCoroutine(VoiceRoutine(tobrikFirstTimeVO, std::move(callback))); }

// An empty name skips both sound and wait, and a sound without a clip waits zero seconds, so the
// callback is not held up by a missing voice.
engine::Routine PhotoReview::VoiceRoutine(std::string sound, Callback callback) {
    if (!sound.empty()) {
        Core::ActivitySoundManager::PlaySound(sound);
        co_await engine::WaitForSeconds(ClipLength(sound));
    }
    if (callback) callback();
}

// The first page is put straight at the show position with its item at the out position, because
// there only the item slides in. Later pages stay where they are until MoveToActivity moves them,
// and cut off the first-time voice so that it does not run on over them.
void PhotoReview::HandleActivityReadyToStart(PhotoAttachActivity* page) {
    const auto found = std::find_if(_activities.begin(), _activities.end(), [page](const auto& entry) { return entry.get() == page; });
    if (found == _activities.end()) return;
    const int index = static_cast<int>(found - _activities.begin());
    if (index != 0) {
        if (!tobrikFirstTimeVO.empty()) Core::ActivitySoundManager::StopSound(tobrikFirstTimeVO);
    } else {
        if (showPosition) page->transform()->SetPosition(showPosition->position());
        if (outPosition) page->SetItemPosition(outPosition->position().x);
    }
    StartCoroutine(StartRoutine(index));
}

engine::Routine PhotoReview::StartRoutine(int index) {
    if (index == 0 && !startVO.empty()) {
        const std::string& sound = startVO[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(startVO.size())))];
        Core::ActivitySoundManager::PlaySound(sound);
        co_await engine::WaitForSeconds(ClipLength(sound));
    }
    engine::Ref<PhotoAttachActivity> page = _activities[static_cast<std::size_t>(index)];
    MoveToActivity(index, [page] {
        if (page) page->StartPhotoAttach();
    });
}

void PhotoReview::Slide(PhotoAttachActivity* page) {
    if (outPosition && showPosition) page->DoItemSlideInLogic(outPosition->position().x, showPosition->position().x, SlideTime);
    Core::ActivitySoundManager::PlaySound(SlideSound);
}

// A tween still running on the page is killed first, so an unfinished entry cannot pull against
// the exit. Without a target the callback runs at once and the sequence goes on.
void PhotoReview::MovePage(PhotoAttachActivity* page, engine::Transform* to, Callback callback) {
    engine::Transform* moved = page->transform();
    tween::Kill(moved);
    if (!to) {
        if (callback) callback();
        return;
    }
    tween::Move(moved, to->position(), SlideTime).SetEase(tween::Ease::InOutQuad).OnComplete(std::move(callback));
}

// The callback comes 1.3 seconds after the start, 0.3 of pause plus 1.0 of slide. It runs even if
// the page has gone, so it must check the page itself.
engine::Routine PhotoReview::SlideRoutine(PhotoAttachActivity* page, Callback callback) {
    engine::Ref<PhotoAttachActivity> kept(page);
    co_await engine::WaitForSeconds(0.3f);
    if (kept) Slide(kept.get());
    co_await engine::WaitForSeconds(SlideTime);
    if (callback) callback();
}

// With three pages, index 1 sends page 0 out and brings page 1 in, while index 3 only sends page 2
// out. An index outside the pages calls back at once, without waiting for the page that is
// leaving.
void PhotoReview::MoveToActivity(int index, Callback callback) {
    const int count = static_cast<int>(_activities.size());
    if (index > 0 && index - 1 < count)
        if (PhotoAttachActivity* previous = _activities[static_cast<std::size_t>(index - 1)].get()) MovePage(previous, outPosition, {});
    if (index >= count || index < 0) {
        if (callback) callback();
        return;
    }
    PhotoAttachActivity* page = _activities[static_cast<std::size_t>(index)].get();
    if (!page) {
        if (callback) callback();
        return;
    }
    LessonActivityLog::Log("PhotoReview", "page " + std::to_string(index + 1) + " of " + std::to_string(count) + " comes in");
    // The first-time voice and the delayed slide run side by side; the callback waits for the
    // slide, not for the voice.
    if (index == 0) {
        StartCoroutine(VoiceRoutine(tobrikFirstTimeVO, {}));
        StartCoroutine(SlideRoutine(page, std::move(callback)));
        return;
    }
    MovePage(page, showPosition, std::move(callback));
    Slide(page);
}

}  // namespace TB::QL::Lesson::Modularized
