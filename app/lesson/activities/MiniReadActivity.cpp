/*
 * Runs a picture book from preparation to fade-out. Initialize starts Prepare, which makes one
 * MiniPage per message and lays them out one after another; DoStart brings in the first page a
 * second later. From then on NextPage moves the pages and starts PageLogic, which has the sentence
 * read and then sets allowTap, and a tap leads back to NextPage. currentPage carries the progress:
 * -1 before the book, an index during it, and the page count once the last page has left.
 */
#include "app/lesson/activities/MiniReadActivity.h"

#include <memory>

#include "app/activities/ActivitySoundManager.h"
#include "app/activities/FinishListener.h"
#include "app/activities/TapChecker.h"
#include "app/lesson/LessonUtils.h"
#include "app/lesson/activities/LessonActivityLog.h"
#include "app/lesson/activities/LightUpSentenceBehaviour.h"
#include "app/lesson/activities/MiniPage.h"
#include "app/shell/HintHelper.h"
#include "app/utils/DelayInvoker.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Transform.h"
#include "tween/Shortcuts.h"
#include "tween/Tweens.h"

namespace TB::QL::Lesson {

void MiniReadActivity::Initialize() {
    CharacterActivity::Initialize();
    pages.clear();
    if (pagePref) pages.push_back(pagePref);
    if (fadeIn) fadeIn->DoInitialize();
    if (fadeOut) fadeOut->DoInitialize();
    // This coroutine runs on the DelayInvoker and not on this object, so OnDestroy has to stop it.
    _initCoroutine = DelayInvoker::Instance()->StartCoroutine(Prepare());
}

engine::Routine MiniReadActivity::Prepare() {
    engine::Ref<MiniReadActivity> self(this);
    // The _tapChecker test keeps a second run from subscribing the handler twice.
    if (tapper && !_tapChecker) {
        _tapChecker = tapper->GetComponentInChildren<Core::TapChecker>(true);
        if (_tapChecker) _tapChecker->OnTap.Add(engine::Bind(this, &MiniReadActivity::HandleOnTap));
    }
    StopTapHint();
    // The first message uses pagePref itself and the others use copies. All copies are made before
    // any Init runs, since Init changes the page's text and cards and a later copy would inherit
    // them.
    for (std::size_t j = 0; j < pageMsgs.size() && pagePref; ++j) {
        MiniPage* page = j == 0 ? pagePref : engine::Instantiate(pagePref, characterPages ? characterPages : pagePref->transform()->parent());
        if (j > 0) pages.push_back(page);
        const MiniPageMsg& msg = pageMsgs[j];
        page->pageNum = msg.pageNum;
        page->picAsset = msg.bg;
        page->textStr = msg.textMsg;
        page->soundClip = msg.soundClip;
        page->SetCharacterVisualName(character.VisualAsset);
        page->cardChar = character.CharacterName;
    }
    // Pages are laid out in turn, over a copy of the list, and self is tested after each wait
    // because the activity may be gone by then.
    for (MiniPage* page : std::vector<MiniPage*>(pages)) {
        auto laying = page->Init();
        co_await laying;
        if (!self) co_return;
        // Waiting below the book until its turn.
        if (page->pageVisual) page->pageVisual->SetLocalPosition(pageEndPos * -1.0f);
    }
    // Done after the layouts, so each reader is initialised with its gapped text already in place.
    for (MiniPage* page : pages)
        if (page->playVO) page->playVO->DoInitialize();
    _prepared = true;
}

void MiniReadActivity::DoStart() {
    if (fadeIn) fadeIn->StartInteract({});
    engine::Ref<MiniReadActivity> self(this);
    DelayInvoker::Invoke(this, 1.0f, [self] {
        if (self) self->NextPage();
    });
}

void MiniReadActivity::Fly(engine::Transform* target, const engine::Vector3& to) {
    if (!target) return;
    // Ends a move still under way, so that two tweens don't pull the same target to different
    // places.
    tween::Kill(target);
    tween::LocalMove(target, to, flyInTime);
}

// With three pages, successive calls take currentPage from -1 to 0, 1, 2 and then 3, after which
// calls return at once. Nothing moves until Prepare has finished.
void MiniReadActivity::NextPage() {
    const int count = static_cast<int>(pageMsgs.size());
    if (!_prepared || count == 0 || currentPage >= count) return;
    if (currentPage < 0) {
        currentPage = 0;
        Fly(pages[0]->pageVisual, pageDisplayPos);
        // The light cards of all pages come in with the first page and leave with the last;
        // turning a page between them doesn't move them.
        for (MiniPage* page : pages) Fly(page->visualLightCard, pageDisplayPos);
        _pageCoroutine = StartCoroutine(PageLogic());
        return;
    }
    if (currentPage == count - 1) {
        Fly(pages[static_cast<std::size_t>(currentPage)]->pageVisual, pageEndPos);
        for (MiniPage* page : pages) Fly(page->visualLightCard, pageEndPos);
        // Set to the count, so a further call can't end the book twice.
        currentPage = count;
        engine::Ref<MiniReadActivity> self(this);
        DelayInvoker::Invoke(this, 1.0f, [self] {
            if (self) self->EndRead();
        });
        return;
    }
    Fly(pages[static_cast<std::size_t>(currentPage)]->pageVisual, pageEndPos);
    ++currentPage;
    Fly(pages[static_cast<std::size_t>(currentPage)]->pageVisual, pageDisplayPos);
    _pageCoroutine = StartCoroutine(PageLogic());
}

engine::Routine MiniReadActivity::PageLogic() {
    MiniPage* page = pages[static_cast<std::size_t>(currentPage)];
    LessonActivityLog::Log("MiniReadActivity", gameObject()->name() + " page " + std::to_string(currentPage + 1) + ": " + page->textStr);
    // Started before the wait below, so the cards' delays include voDelayTime.
    page->RedCardsAppear();
    co_await engine::WaitForSeconds(voDelayTime);
    if (page->playVO) {
        // The flag is shared with the callback, which may still be called after this coroutine has
        // gone.
        auto read = std::make_shared<bool>(false);
        page->playVO->StartInteract([read](Core::FinishListener*) { *read = true; });
        // A reader destroyed mid-sentence reports nothing: go on without it.
        engine::Ref<LightUpSentenceBehaviour> reader(page->playVO);
        while (!*read && reader) co_await engine::NextFrame();
    } else if (!page->soundClip.empty()) {
        Core::ActivitySoundManager::PlaySound(page->soundClip);
        std::shared_ptr<engine::AudioClip> clip;
        // Without a reader the clip's length stands in for its finish signal; a clip that can't be
        // found adds no wait.
        if (Core::ActivitySoundManager::GetAudioClip(page->soundClip, clip) && clip) co_await engine::WaitForSeconds(clip->length());
    }
    allowTap = true;
    if (tapper) Core::HintHelper::ShowTapHintAt(tapper->transform()->position(), tapID, 99);
}

void MiniReadActivity::HandleOnTap(const Core::TapInfo& /*info*/) {
    if (!allowTap) return;
    NextPage();
    // One tap turns one page: PageLogic allows the next tap only after the new sentence. After the
    // last page nothing sets this again.
    allowTap = false;
    StopTapHint();
    auto* utils = utilsHolder ? utilsHolder->Utils() : nullptr;
    if (utils) utils->PlayCorrectFeedback(false);
}

void MiniReadActivity::EndRead() {
    if (!fadeOut) {
        DoFinish();
        return;
    }
    // The fade may outlast the activity, so its callback tests the reference before finishing.
    engine::Ref<MiniReadActivity> self(this);
    fadeOut->StartInteract([self](Core::FinishListener*) {
        if (self) self->DoFinish();
    });
}

// A tapID of -1 means no hint is showing, so calling this repeatedly does no harm.
void MiniReadActivity::StopTapHint() {
    if (tapID >= 0) Core::HintHelper::StopTapHint(tapID);
    tapID = -1;
}

void MiniReadActivity::DoToggleEnable(bool enable) {
    CharacterActivity::DoToggleEnable(enable);
    if (tapper) tapper->SetActive(enable);
}

void MiniReadActivity::OnDestroy() {
    StopTapHint();
    if (_initCoroutine.IsRunning()) DelayInvoker::Instance()->StopCoroutine(_initCoroutine);
    // Names the same object and method as the Add in Prepare, so that the checker doesn't call a
    // destroyed activity.
    if (_tapChecker) _tapChecker->OnTap.Remove(engine::Bind(this, &MiniReadActivity::HandleOnTap));
    CharacterActivity::OnDestroy();
}

}  // namespace TB::QL::Lesson
