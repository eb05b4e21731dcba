/*
 * Moves pages on two levels: this object's own height copies the board's through OnBoardMove,
 * while the pages slide in local y below it. currentPageIndex decides which page rests in view;
 * UpdatePagesPosition puts the pages at their resting places at once, while ShowPage gets there by
 * tweens. Initialize has to run for the pages to follow the board, and OnDestroy ends that link. A
 * slot may be empty, and switching to one still calls back, after a wait as long as a slide.
 */
#include "app/lesson/activities/LessonTeachingBoardAssets.h"

#include <algorithm>

#include "app/lesson/LessonUtils.h"
#include "app/lesson/activities/LessonTeachingBoard.h"
#include "app/utils/DelayInvoker.h"
#include "app/utils/TweenerDestroyHelper.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "tween/Shortcuts.h"

namespace TB::QL::Lesson {

namespace {

void SetLocalY(engine::Transform* t, float y) {
    auto p = t->localPosition();
    p.y = y;
    t->SetLocalPosition(p);
}

}  // namespace

void LessonTeachingBoardAssets::Initialize() {
    auto* utils = LessonUtils::Instance();
    if (utils && utils->teachingBoard) {
        // Leaves the old board first, so a repeated Initialize does not add the handler twice. The
        // height is then copied once, since the event only reports later movements.
        Unsubscribe();
        _board = utils->teachingBoard;
        _board->OnBoardMove.Add(engine::Bind(this, &LessonTeachingBoardAssets::MoveBoardAssets));
        SetLocalY(transform(), _board->GetCurrentHeight());
    }
    UpdatePagesPosition();
}

void LessonTeachingBoardAssets::Unsubscribe() {
    if (_board) _board->OnBoardMove.Remove(engine::Bind(this, &LessonTeachingBoardAssets::MoveBoardAssets));
    _board = nullptr;
}

void LessonTeachingBoardAssets::MoveBoardAssets(float height, float duration) {
    if (duration > 0) {
        Utils::TweenerDestroyHelper::KillTween(gameObject(), false);
        Utils::TweenerDestroyHelper::Record(gameObject(), tween::LocalMoveY(transform(), height, duration));
    } else {
        SetLocalY(transform(), height);
    }
}

void LessonTeachingBoardAssets::UpdatePagesPosition() {
    for (size_t i = 0; i < boardPages.size(); ++i) {
        const auto& page = boardPages[i];
        if (!page) continue;
        const int index = static_cast<int>(i);
        float y = AssetStartY;
        // Earlier pages rest below, later ones above: with three pages and index 1 they lie at
        // -11, 0 and 11, and only the middle one is active. With index -1 they all wait at 11,
        // switched off.
        if (currentPageIndex >= 0) y = index < currentPageIndex ? AssetHideY : index > currentPageIndex ? AssetStartY : AssetShowY;
        SetLocalY(page->transform(), y);
        page->SetActive(index == currentPageIndex);
    }
}

void LessonTeachingBoardAssets::Reset() {
    currentPageIndex = 0;
    UpdatePagesPosition();
}

int LessonTeachingBoardAssets::ClampPageIndex(int index) const {
    // An index out of range becomes -1, not the nearest page. So ShowNextPage on the last of three
    // pages (2 + 1 = 3) hides it, and the next call starts at page 0 again.
    return index >= 0 && index < static_cast<int>(boardPages.size()) ? index : HidePageFlag;
}

void LessonTeachingBoardAssets::ShowPage(int page, bool showImmediately, bool hideImmediate, std::function<void()> callback) {
    const int clamped = ClampPageIndex(page);
    // The switch reads currentPageIndex to find the leaving page, so the index may change only
    // afterwards.
    SwitchToPage(clamped, showImmediately, hideImmediate, std::move(callback));
    currentPageIndex = clamped;
}

void LessonTeachingBoardAssets::ShowNextPage(bool showImmediately, bool hideImmediate, std::function<void()> callback) {
    ShowPage(currentPageIndex + 1, showImmediately, hideImmediate, std::move(callback));
}

void LessonTeachingBoardAssets::CallBackLater(std::function<void()> callback) {
    DelayInvoker::Invoke(this, MoveDuration, [callback = std::move(callback)] {
        if (callback) callback();
    });
}

// Expects page to be -1 or a valid index, as ShowPage ensures. One branch gets the callback: the
// arriving page's slide, the leaving page's slide when page is -1, a timed wait for an empty slot,
// or a direct call when there is nothing to leave or show.
void LessonTeachingBoardAssets::SwitchToPage(int page, bool showImmediate, bool hideImmediate, std::function<void()> callback) {
    const bool hasCurrent = currentPageIndex >= 0 && currentPageIndex < static_cast<int>(boardPages.size());
    if (hasCurrent) {
        engine::Ref<engine::GameObject> leaving = boardPages[static_cast<size_t>(currentPageIndex)];
        if (leaving) {
            if (hideImmediate) leaving->SetActive(false);
            const bool last = page == HidePageFlag;
            // The slide runs even when the page is already switched off, because its end carries
            // the callback of a final hide.
            auto tw = tween::LocalMoveY(leaving->transform(), AssetHideY, MoveDuration).SetEase(tween::Ease::InOutQuad);
            Utils::TweenerDestroyHelper::Record(gameObject(), tw, [leaving, last, callback] {
                if (leaving) leaving->SetActive(false);
                if (last && callback) callback();
            });
        } else if (page == HidePageFlag) {
            CallBackLater(callback);
        }
    }
    if (page != HidePageFlag) {
        engine::Ref<engine::GameObject> coming = boardPages[static_cast<size_t>(page)];
        if (coming) {
            SetLocalY(coming->transform(), AssetStartY);
            coming->SetActive(true);
            auto tw = tween::LocalMoveY(coming->transform(), AssetShowY, showImmediate ? 0.0f : MoveDuration)
                          .SetEase(tween::Ease::InOutQuad);
            Utils::TweenerDestroyHelper::Record(gameObject(), tw, [callback] {
                if (callback) callback();
            });
        } else {
            CallBackLater(callback);
        }
    } else if (!hasCurrent) {
        if (callback) callback();
    }
}

void LessonTeachingBoardAssets::InsertPages(int index, const std::vector<engine::GameObject*>& pages) {
    // The index is pulled into 0..size, so a large one appends. currentPageIndex keeps its number,
    // and the layout below is redone for it.
    const auto at = static_cast<size_t>(std::clamp(index, 0, static_cast<int>(boardPages.size())));
    boardPages.insert(boardPages.begin() + static_cast<std::ptrdiff_t>(at), pages.begin(), pages.end());
    for (auto* page : pages)
        if (page) page->transform()->SetParent(transform(), false);
    UpdatePagesPosition();
}

void LessonTeachingBoardAssets::RemovePages(const std::vector<engine::GameObject*>& pages) {
    for (auto* page : pages) {
        // Takes out the first slot that holds the page; a page not in the list is skipped. The
        // removed object is neither destroyed nor switched off here.
        auto it = std::find_if(boardPages.begin(), boardPages.end(), [page](const auto& p) { return p.get() == page; });
        if (it != boardPages.end()) boardPages.erase(it);
    }
    UpdatePagesPosition();
}

void LessonTeachingBoardAssets::OnDestroy() {
    Utils::TweenerDestroyHelper::KillTween(gameObject(), false);
    Unsubscribe();
    engine::Behaviour::OnDestroy();
}

}  // namespace TB::QL::Lesson
