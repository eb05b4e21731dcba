/*
 * Keeps the current interface in one static slot and passes progress and result requests on to the
 * parts that are set, holding a result's callback until the close handler takes it.
 */
#include "app/minigames/UI/MainUI.h"

#include "engine/core/StaticState.h"

namespace TB::QL::Common {
namespace {

MainUI*& Current() {
    static MainUI* current = nullptr;
    static const engine::StaticStateReset reset("TB::QL::Common::MainUI", [] { Current() = nullptr; });
    return current;
}

}  // namespace

MainUI* MainUI::Instance() { return Current(); }

void MainUI::Awake() { Current() = this; }

void MainUI::OnDestroy() {
    // A newer interface may already hold the slot, and destroying the older one must not clear it.
    if (Current() == this) Current() = nullptr;
}

void MainUI::SetProgressBar(int fullStars, int totalStars, float nextShare) {
    if (!TheMiniGameProgressBar) return;
    auto* bar = TheMiniGameProgressBar->gameObject();
    if (!bar->activeSelf()) bar->SetActive(true);
    TheMiniGameProgressBar->SetProgress(fullStars, totalStars, nextShare);
}

void MainUI::HideProgressBar() {
    if (TheMiniGameProgressBar && TheMiniGameProgressBar->gameObject()->activeSelf()) TheMiniGameProgressBar->gameObject()->SetActive(false);
}

void MainUI::ShowMiniGameResult(float score, std::function<void()> callback) {
    (void)score;
    if (TheMiniGameResult && !TheMiniGameResult->activeSelf()) TheMiniGameResult->SetActive(true);
    _resultCallback = std::move(callback);
}

void MainUI::OnMiniGameResultCloseBtnClick() {
    // Taken out before the call, so a callback that shows another result does not lose the new
    // callback it stores.
    auto callback = std::move(_resultCallback);
    _resultCallback = nullptr;
    if (callback) callback();
}

}  // namespace TB::QL::Common
