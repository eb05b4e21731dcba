/*
 * Takes taps from a tap checker or a UI button, plays a short squeeze, and runs the set-up
 * callback and then the subclass's TapLogic when it ends. While the squeeze plays the button holds
 * two blockers, one on input and one on the card hub. Completion, a kill and destruction all give
 * them back through ReleaseBlockers. A new tap or a change of visibility cuts a running squeeze
 * short.
 */
#include "app/shell/Buttons/UISimpleButton.h"

#include "TBFramework/common/GeneralSoundPlayer.h"
#include "app/shell/ShellLinks.h"
#include "app/data/RuntimeDataManager.h"
#include "app/shell/Buttons/ButtonVisual.h"
#include "app/shell/FrameworkHandler.h"
#include "app/core/InputBlocker.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "tween/Shortcuts.h"

namespace TB::QL::Core {

void UISimpleButton::Setup(std::function<void()> tapCallback, std::function<void()> updateCallback) {
    _tapCallback = std::move(tapCallback);
    _updateCallback = std::move(updateCallback);

    // Hooking is kept to one handler per source, so a repeated set-up does not play a tap twice.
    if (tapChecker) tapChecker->OnTap.Remove(engine::Bind(this, &UISimpleButton::HandleTapCheckerTap));
    // Looked up anew on each set-up and possibly a different object, which is why the handler
    // comes off the old checker first.
    tapChecker = GetComponentInChildren<TapChecker>();
    if (tapChecker) {
        tapChecker->Setup();
        tapChecker->OnTap.Add(engine::Bind(this, &UISimpleButton::HandleTapCheckerTap));
    }
    if (_button) _button->onClick().RemoveListener(engine::Bind(this, &UISimpleButton::HandleButtonClick));
    _button = GetComponentInChildren<engine::ui::Button>();
    if (_button) _button->onClick().AddListener(engine::Bind(this, &UISimpleButton::HandleButtonClick));

    // A later set-up may come while the button is hidden (scale zero): the first scale stays.
    if (visual && !_scaleKnown) {
        originalScale = visual->localScale();
        _scaleKnown = true;
    }
    if (visual && DataManagement::RuntimeDataManager::HideAllUI) visual->gameObject()->SetActive(false);
}

void UISimpleButton::ToggleVisual(bool on, bool withTween) {
    KillScaleTween();
    // The squeeze drives the same scale as the toggle and would pull against it; killing it also
    // returns the blockers.
    KillTapAnimation();
    scaleTweener = ButtonVisual::Toggle(visual, originalScale, on, withTween);
    ToggleTap(on);
    // Set before the update callback, so that callback sees the new state.
    _shown = on;
    if (_updateCallback) _updateCallback();
}

void UISimpleButton::KillScaleTween() {
    scaleTweener.Kill();
    scaleTweener = {};
}

void UISimpleButton::ToggleTap(bool on) {
    if (tapChecker) {
        tapChecker->ToggleEnable(on);
    } else if (_button) {
        _button->SetEnabled(on);
    }
}

void UISimpleButton::HandleTapCheckerTap(const TapInfo& tapInfo) { StartTapAnimation(tapInfo); }

void UISimpleButton::HandleButtonClick() {
    // The hub is asked for UI clicks only; taps from the tap checker go straight to the animation.
    if (!Common::ShellLinks::CardHubAllowsInteraction()) return;
    StartTapAnimation(TapInfo{-1});
}

void UISimpleButton::StartTapAnimation(const TapInfo& tapInfo) {
    // Returns the blockers of an unfinished tap. Otherwise the new hub id would overwrite the old
    // one, which could then no longer be removed.
    KillTapAnimation();
    Common::GeneralSoundPlayer::PlaySoundNoOverlap(TapSound);

    sequence = tween::NewSequence();
    if (visual) {
        sequence.Append(tween::Scale(visual, originalScale * 0.9f, TapStepDuration))
            .Append(tween::Scale(visual, originalScale, TapStepDuration));
    } else {
        // Waits as long as the two scale steps would, so the tap is delivered after the same time
        // without a visual.
        sequence.AppendInterval(2 * TapStepDuration);
    }
    // The sequence dies with the button; its destroy hook then gives the blockers back.
    sequence.SetTarget(this).OnComplete([this, tapInfo] { OnTapAnimationEnd(tapInfo); });

    InputBlocker::AddBlocker(this);
    _hubBlockerId = Common::ShellLinks::AddCardHubBlocker();
    _holdsBlockers = true;
}

void UISimpleButton::OnTapAnimationEnd(const TapInfo& tapInfo) {
    sequence = {};
    // Released before anything else can return or run, so a dropped tap leaves nothing blocked and
    // the callback starts with this button's blockers gone.
    ReleaseBlockers();
    // A framework screen that came up during the squeeze swallows the tap: neither the callback
    // nor TapLogic runs.
    if (GameManagement::Framework::FrameworkHandler::IsFrameworkInScreen()) return;
    // The callback may set the button up anew; run the one of this tap.
    if (auto callback = _tapCallback) callback();
    TapLogic(tapInfo);
}

void UISimpleButton::TapLogic(const TapInfo& /*tapInfo*/) {}

void UISimpleButton::KillTapAnimation() {
    sequence.Kill();
    sequence = {};
    ReleaseBlockers();
}

void UISimpleButton::ReleaseBlockers() {
    // Makes repeated calls harmless. KillTapAnimation also runs when no tap is in progress, and
    // each pair of blockers must be returned once.
    if (!_holdsBlockers) return;
    _holdsBlockers = false;
    InputBlocker::RemoveBlocker(this);
    Common::ShellLinks::RemoveCardHubBlocker(_hubBlockerId);
    _hubBlockerId = -1;
}

void UISimpleButton::OnDestroy() {
    KillScaleTween();
    KillTapAnimation();
    if (tapChecker) tapChecker->OnTap.Remove(engine::Bind(this, &UISimpleButton::HandleTapCheckerTap));
    if (_button) _button->onClick().RemoveListener(engine::Bind(this, &UISimpleButton::HandleButtonClick));
}

}  // namespace TB::QL::Core
