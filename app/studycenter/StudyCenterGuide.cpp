/*
 * Runs the guide as a chain of callbacks: the mask's fade-in shows the first page, each confirm
 * button leads to the next page and tab, and the last one fades the mask out and ends the tour.
 * Initialize wires the buttons and must run before StartGuide, or taps would lead nowhere. The
 * window's tab switch is reached only through the callback passed to Initialize.
 */
#include "app/studycenter/StudyCenterGuide.h"

#include "TBFramework/common/GeneralSoundPlayer.h"
#include "app/analytics/QLAnalytics.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "tween/Shortcuts.h"
#include "tween/Tweens.h"

namespace TB::QL {

void StudyCenterGuidePage::Initialize(std::function<void()> action) {
    if (!_confirmButton) return;
    // Initialize runs again on a window refresh; without this, one tap would run the action twice.
    _confirmButton->onClick().RemoveAllListeners();
    _confirmButton->onClick().AddListener([this, action = std::move(action)] {
        // Stopped before the action, which may start the next page's voice-over.
        if (!_pageVo.empty()) Common::GeneralSoundPlayer::StopSound(_pageVo);
        if (action) action();
    });
}

// `done` runs at once and does not wait for the voice-over to end.
void StudyCenterGuidePage::StartPageLogic(const std::function<void()>& done) {
    if (!_pageVo.empty()) Common::GeneralSoundPlayer::PlaySound(_pageVo);
    if (done) done();
}

void StudyCenterGuidePage::ToggleButtonEnable(bool on) {
    if (_confirmButton) _confirmButton->SetInteractable(on);
}

// `done` hangs on the button's tween alone; the bubble's has the same 0.25 s length, so both
// finish together. Without a button it runs immediately, so the guide can still end.
void StudyCenterGuidePage::HideDialogueAndButton(std::function<void()> done) {
    if (_dialogue) tween::Scale(_dialogue.get(), 0.0f, 0.25f);
    if (_confirmButton) {
        tween::Scale(_confirmButton->transform(), 0.0f, 0.25f).OnComplete(std::move(done));
    } else if (done) {
        done();
    }
}

// Ends tweens still running on the page's parts, so they don't outlive it.
void StudyCenterGuidePage::OnDestroy() {
    if (_dialogue) tween::Kill(_dialogue.get());
    if (_confirmButton) tween::Kill(_confirmButton->transform());
}

void StudyCenterGuide::Initialize(std::function<void(int)> changeTab) {
    _studyCenterChangeTabCallback = std::move(changeTab);
    const int count = static_cast<int>(_pageList.size());
    for (int i = 0; i < count; ++i) {
        auto& page = _pageList[static_cast<size_t>(i)];
        if (!page) continue;
        if (i < count - 1) {
            page->Initialize([this, i] {
                // With three pages, the button on page 0 opens page 1 and tab 1, and the one on
                // page 1 opens page 2 and tab 2. The tab changes only if the next page exists, as
                // ChangePage otherwise drops its callback.
                ChangePage(i + 1, [this, i] {
                    if (_studyCenterChangeTabCallback) _studyCenterChangeTabCallback(i + 1);
                });
            });
        } else {
            StudyCenterGuidePage* last = page.get();
            page->Initialize([this, last] {
                QLAnalytics::LogParentSettingsGuideFinish();
                // Disabled before the closing animation, so a second tap can't end the guide
                // twice.
                last->ToggleButtonEnable(false);
                last->HideDialogueAndButton([this] { EndGuide(); });
            });
        }
    }
}

void StudyCenterGuide::StartGuide() {
    QLAnalytics::LogParentSettingsGuideStart();
    // Activated before the fade; the first page appears only when the mask has finished.
    gameObject()->SetActive(true);
    ToggleMask(true, [this] { ChangePage(0, {}); });
}

void StudyCenterGuide::ToggleMask(bool on, std::function<void()> done) {
    if (!_mask) {
        if (done) done();
        return;
    }
    engine::ui::Image* mask = _mask.get();
    // Stops an earlier fade, so two tweens never write the alpha at once. The new one starts from
    // the current alpha.
    tween::Kill(mask);
    tween::To([mask] { return mask->color().a; },
              [mask](float alpha) {
                  auto color = mask->color();
                  color.a = alpha;
                  mask->SetColor(color);
              },
              on ? MaskAlpha : 0.0f, 0.2f)
        .SetTarget(mask)
        .OnComplete(std::move(done));
}

void StudyCenterGuide::ChangePage(int index, std::function<void()> done) {
    // Pages close before the index is checked, so a bad index leaves none showing and `done`
    // uncalled.
    CloseAllPages();
    if (index < 0 || index >= static_cast<int>(_pageList.size()) || !_pageList[static_cast<size_t>(index)]) return;
    auto& page = _pageList[static_cast<size_t>(index)];
    page->gameObject()->SetActive(true);
    page->StartPageLogic(done);
}

void StudyCenterGuide::CloseAllPages() {
    for (auto& page : _pageList)
        if (page) page->gameObject()->SetActive(false);
}

// The pages stay up until the fade has finished. Deactivating the guide's own object comes last,
// after the window is back on tab 0.
void StudyCenterGuide::EndGuide() {
    ToggleMask(false, [this] {
        if (!_endVo.empty()) Common::GeneralSoundPlayer::PlaySound(_endVo);
        CloseAllPages();
        if (_studyCenterChangeTabCallback) _studyCenterChangeTabCallback(0);
        gameObject()->SetActive(false);
    });
}

void StudyCenterGuide::OnDestroy() {
    if (_mask) tween::Kill(_mask.get());
}

}  // namespace TB::QL
