/*
 * Runs a panel from opening to its outcome. Show stores the callbacks and scales the panel in;
 * after that a pass waits out a short delay, a failure scales the panel out, and a cancel skips
 * both. All three routes end in DoCloseActions, which reports the status and then runs the close
 * action. The interactable flag is shared by these steps and keeps the close button and back key
 * quiet while one of them is running.
 */
#include "TBFramework/TBBase/ParentsLock/TBParentsLockBase.h"

#include "TBFramework/TBBase/ParentsLock/TBBaseParentalGuidance.h"
#include "TBFramework/common/Tween/TBTweenTransform.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/input/Input.h"

namespace TB::Base {

using TBCommon::TBTweenEaseType;
using TBCommon::TBTweenTransform;

void TBParentsLockBase::Initialize() { InitializePanel(); }

void TBParentsLockBase::InitializePanel() {
    if (_isInitialized) return;
    HandleOnInitialize();
    _isInitialized = true;
    _isUnlocked = false;
}

void TBParentsLockBase::Show(OutcomeCallback outcome, std::function<void()> close, TBParentsLockDataManager::ShowData showData) {
    // Comes first because the subclass creates its analytics helper during initialization, and the
    // show event at the end needs it. Later calls keep the existing helper.
    Initialize();
    _attempts = 1;
    gameObject()->SetActive(true);
    OnParentsLockOpen.Invoke();
    _onOutcomeCallback = std::move(outcome);
    _onClose = std::move(close);
    _showData = std::move(showData);
    PlayGuidanceRequiredSFX();
    HandleOnShow();
    if (_analyticsHelper) _analyticsHelper->TriggerAnalyticsShowEvent();
}

void TBParentsLockBase::PlayGuidanceRequiredSFX() { TBBaseParentalGuidance::PlayGuidanceRequiredSFX(false); }

void TBParentsLockBase::HandleOnShow() {
    // Without a scale target the panel is usable at once, and OnParentsLockPanelScaleFinished is
    // not raised.
    if (!ScaleAnimationTarget) return;
    SetInteractable(false);
    ScaleAnimationTarget->gameObject()->SetActive(true);
    ScaleAnimationTarget->SetLocalScale(engine::Vector3(0.0f, 0.0f, 0.0f));
    TBTweenTransform::TBScale(ScaleAnimationTarget, engine::Vector3(1.0f, 1.0f, 1.0f), 0.4f, TBTweenEaseType::BackOut,
                              engine::Bind(this, &TBParentsLockBase::HandleScaleInDone));
}

void TBParentsLockBase::HandleScaleInDone() {
    // Listeners run while input is still ignored; answers count only after they return.
    OnParentsLockPanelScaleFinished.Invoke();
    SetInteractable(true);
}

void TBParentsLockBase::Close(bool unlocked) {
    SetInteractable(false);
    if (unlocked) {
        // A repeated pass restarts the delay instead of adding a second one, so the pass event and
        // the outcome are not sent twice.
        if (_delayedClose) StopCoroutine(_delayedClose);
        _delayedClose = StartCoroutine(DelayedClose());
        return;
    }
    if (!ScaleAnimationTarget) {
        HandleScaleOutDone();
        return;
    }
    TBTweenTransform::TBScale(ScaleAnimationTarget, engine::Vector3(0.0f, 0.0f, 0.0f), CloseDuration, TBTweenEaseType::BackIn,
                              engine::Bind(this, &TBParentsLockBase::HandleScaleOutDone));
}

engine::Routine TBParentsLockBase::DelayedClose() {
    co_await engine::WaitForSeconds(CloseDelayDuration);
    if (_analyticsHelper) _analyticsHelper->TriggerAnalyticsPassEvent();
    DoCloseActions(true);
}

void TBParentsLockBase::HandleScaleOutDone() {
    if (_analyticsHelper) _analyticsHelper->TriggerAnalyticsFailedEvent();
    DoCloseActions(false);
}

void TBParentsLockBase::ForceClose() {
    SetInteractable(false);
    if (_analyticsHelper) _analyticsHelper->TriggerAnalyticsCloseEvent();
    DoCloseActions(false);
}

void TBParentsLockBase::DoCloseActions(bool unlocked) {
    TBBaseParentalGuidance::StopGuidanceRequiredSFX();
    _isUnlocked = unlocked;
    const TBParentsLockStatus status(_showData.AccessPoint, _showData.ParentLockType, unlocked, _attempts);
    // Each callback is moved into a local before its call and the member is cleared after it, so a
    // later close does not repeat it. The outcome goes first, while the panel still exists.
    // Members are written after close() returns, so a close action must not delete the panel on
    // the spot.
    if (auto outcome = std::move(_onOutcomeCallback)) outcome(status);
    _onOutcomeCallback = nullptr;
    if (auto close = std::move(_onClose)) close();
    _onClose = nullptr;
    SetInteractable(true);
}

void TBParentsLockBase::OnCloseButtonPressed() {
    if (_isInteractable) ForceClose();
}

void TBParentsLockBase::HandleOnPressAndroidBackButton() {
    if (_isInteractable) ForceClose();
}

void TBParentsLockBase::Update() {
    if (engine::Input::GetKeyUp(static_cast<engine::KeyCode>(BackKey))) HandleOnPressAndroidBackButton();
}

void TBParentsLockBase::DoFailedAnimation(std::function<void()> completion) {
    SetInteractable(false);
    if (_shake) StopCoroutine(_shake);
    _shake = StartCoroutine(FailedShake(std::move(completion)));
}

engine::Routine TBParentsLockBase::FailedShake(std::function<void()> completion) {
    auto* target = FailedAnimationTarget;
    if (target) {
        // All offsets are measured from this position and not from the current one, so the swings
        // don't add up to a drift.
        const engine::Vector2 start = target->anchoredPosition();
        auto moveTo = [target, start](float dx, float duration, TBTweenEaseType ease) {
            TBTweenTransform::StopAll(target);
            TBTweenTransform::TBMoveLocal(target, engine::Vector2(start.x + dx, start.y), duration, ease);
        };
        // The waits make 0.2 s plus ten steps of 0.095 s, 1.15 s in total: one step out to -20.5,
        // eight swings between +41 and -41, and one step back to 0.
        co_await engine::WaitForSeconds(DelayBeforeShakeDuration);
        moveTo(-ShakeOffset / 2.0f, ShakeDuration / 2.0f, TBTweenEaseType::SineOut);
        co_await engine::WaitForSeconds(ShakeDuration);
        for (int i = 0; i < 4; ++i) {
            moveTo(ShakeOffset, ShakeDuration, TBTweenEaseType::SineInOut);
            co_await engine::WaitForSeconds(ShakeDuration);
            moveTo(-ShakeOffset, ShakeDuration, TBTweenEaseType::SineInOut);
            co_await engine::WaitForSeconds(ShakeDuration);
        }
        moveTo(0.0f, ShakeDuration / 2.0f, TBTweenEaseType::SineIn);
        co_await engine::WaitForSeconds(ShakeDuration);
        TBTweenTransform::StopAll(target);
        target->SetAnchoredPosition(start);
    }
    // Must precede the completion, which may call Close and switch input off again; in the other
    // order a closing panel would accept answers. With no target this point is reached without any
    // wait.
    SetInteractable(true);
    if (completion) completion();
}

void TBParentsLockBase::OnDestroy() {
    // Both routines use this object, and the shake's completion may capture it, so they must not
    // resume after destruction.
    if (_delayedClose) StopCoroutine(_delayedClose);
    if (_shake) StopCoroutine(_shake);
    OnParentsLockOpen.Clear();
    OnParentsLockPanelScaleFinished.Clear();
    // Raised last with the result stored by DoCloseActions, so listeners learn whether the lock
    // was passed.
    OnParentsLockDestroy.Invoke(_isUnlocked);
    OnParentsLockDestroy.Clear();
}

}  // namespace TB::Base
