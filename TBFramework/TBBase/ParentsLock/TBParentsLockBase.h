#pragma once

#include <functional>
#include <memory>

#include "TBFramework/TBBase/ParentsLock/ITBParentsLockInitializable.h"
#include "TBFramework/TBBase/ParentsLock/TBParentsLockAnalytics.h"
#include "TBFramework/TBBase/ParentsLock/TBParentsLockDataManager.h"
#include "TBFramework/TBBase/ParentsLock/TBParentsLockStatus.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Routine.h"

namespace engine {
class RectTransform;
}

namespace TB::Base {

// A parental lock panel: it puts one task on screen, judges the answers and closes itself with
// an outcome. Shown by the lock's controller with an outcome callback and a close action (which
// destroys the template); cancelled by its close button, the back key or ForceClose. While not
// interactable (opening, a failure shake, the close) answers, the close button and the back key
// are ignored. Main thread only.
class TBParentsLockBase : public engine::Behaviour, public ITBParentsLockInitializable {
public:
    using OutcomeCallback = std::function<void(const TBParentsLockStatus&)>;

    static constexpr float ShakeDuration = 0.095f;
    static constexpr float DelayBeforeShakeDuration = 0.2f;
    static constexpr float ShakeOffset = 41.0f;
    static constexpr int BackKey = 27;

    engine::Event<> OnParentsLockOpen;
    engine::Event<> OnParentsLockPanelScaleFinished;
    engine::Event<bool> OnParentsLockDestroy;

    engine::Transform* ScaleAnimationTarget = nullptr;
    engine::RectTransform* FailedAnimationTarget = nullptr;
    float CloseDelayDuration = 0.4f;
    float CloseDuration = 0.4f;

    void Initialize() override;
    void Show(OutcomeCallback outcome, std::function<void()> close, TBParentsLockDataManager::ShowData showData);
    // A cancel: the outcome is not passed, at once, whatever the interactable flag.
    virtual void ForceClose();
    // Bound to the template's close button.
    void OnCloseButtonPressed();

    bool IsInteractable() const { return _isInteractable; }
    int Attempts() const { return _attempts; }
    const TBParentsLockDataManager::ShowData& ShowData() const { return _showData; }
    TBParentsLockAnalyticsBase* AnalyticsHelper() const { return _analyticsHelper.get(); }
    void SetAnalyticsHelper(std::unique_ptr<TBParentsLockAnalyticsBase> helper) { _analyticsHelper = std::move(helper); }

protected:
    virtual void InitializePanel();
    virtual void HandleOnInitialize() = 0;
    virtual void PlayGuidanceRequiredSFX();
    virtual void HandleOnShow();
    virtual void HandleOnPressAndroidBackButton();

    void Close(bool unlocked);
    void DoCloseActions(bool unlocked);
    // The failure shake of FailedAnimationTarget (1.15 s); the callback runs at its end.
    void DoFailedAnimation(std::function<void()> completion);
    void SetInteractable(bool interactable) { _isInteractable = interactable; }

    void Update() override;
    void OnDestroy() override;

    std::unique_ptr<TBParentsLockAnalyticsBase> _analyticsHelper;
    int _attempts = 1;

private:
    engine::Routine DelayedClose();
    engine::Routine FailedShake(std::function<void()> completion);
    void HandleScaleInDone();
    void HandleScaleOutDone();

    OutcomeCallback _onOutcomeCallback;
    std::function<void()> _onClose;
    TBParentsLockDataManager::ShowData _showData;
    bool _isInteractable = true;
    bool _isInitialized = false;
    bool _isUnlocked = false;
    engine::Coroutine _delayedClose;
    engine::Coroutine _shake;
};

}  // namespace TB::Base
