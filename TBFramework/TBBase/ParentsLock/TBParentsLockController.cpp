/*
 * Turns a request into a panel on screen and relays that panel's events to its own listeners. Show
 * answers at once when the lock is switched off or its template can't be used; otherwise it
 * subscribes to the panel and hands over the outcome callback. The panel's close action destroys
 * the template root, and the resulting destroy event makes the controller drop its references.
 */
#include "TBFramework/TBBase/ParentsLock/TBParentsLockController.h"

#include "TBFramework/TBBase/ParentsLock/TBParentsLockBase.h"
#include "TBFramework/TBBase/ParentsLock/TBParentsLockLogger.h"
#include "TBFramework/TBBase/ParentsLock/TBParentsLockOrientationSelector.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"

namespace TB::Base {
namespace {
constexpr const char* ClassName = "TBParentsLockController";
}

// The template is kept across scene loads and can outlive the controller, so its events must stop
// pointing here.
TBParentsLockController::~TBParentsLockController() { Unsubscribe(); }

TBParentsLockBase* TBParentsLockController::CurrentParentsLock() const { return _currentParentsLock.get(); }

void TBParentsLockController::Unsubscribe() {
    auto* panel = _currentParentsLock.get();
    if (!panel) return;
    panel->OnParentsLockOpen.Remove(engine::Bind(this, &TBParentsLockController::HandleOpen));
    panel->OnParentsLockDestroy.Remove(engine::Bind(this, &TBParentsLockController::HandleDestroy));
    panel->OnParentsLockPanelScaleFinished.Remove(engine::Bind(this, &TBParentsLockController::HandleScaleFinished));
}

void TBParentsLockController::Show(const TBParentsLockDataManager::ShowData& showData, OutcomeCallback outcome) {
    // Counts as passed with 0 attempts and loads no template, whereas a panel that was shown
    // reports at least 1.
    if (showData.IsKilled) {
        if (outcome) outcome(TBParentsLockStatus(showData.AccessPoint, TBParentsLockDataManager::IsKilledParentLockType, true, 0));
        return;
    }
    const auto* prefab = engine::Resources::LoadPrefab(showData.ParentLockType);
    auto* root = prefab ? prefab->Instantiate() : nullptr;
    auto* selector = root ? root->GetComponent<TBParentsLockOrientationSelector>() : nullptr;
    TBParentsLockBase* panel = selector ? selector->GetParentsLock() : nullptr;
    if (!panel) {
        // Not passed: a lock that cannot be shown must not open what it guards.
        TBParentsLockLogger::LogError(ClassName, "The lock template " + showData.ParentLockType + " is missing or has no panel.");
        if (root) engine::DestroyImmediate(root);
        if (outcome) outcome(TBParentsLockStatus(showData.AccessPoint, showData.ParentLockType, false, 0));
        return;
    }
    engine::DontDestroyOnLoad(root);
    _templateRoot = root;
    _currentParentsLock = panel;
    // Subscribed before panel->Show, which raises the open event during the call; added later,
    // HandleOpen would miss it and IsActiveAndVisible would stay false.
    panel->OnParentsLockOpen.Add(engine::Bind(this, &TBParentsLockController::HandleOpen));
    panel->OnParentsLockDestroy.Add(engine::Bind(this, &TBParentsLockController::HandleDestroy));
    panel->OnParentsLockPanelScaleFinished.Add(engine::Bind(this, &TBParentsLockController::HandleScaleFinished));
    panel->Show(std::move(outcome),
                [templateRoot = engine::Ref<engine::GameObject>(root)] {
                    // The reference is checked when the close action runs, because the root may
                    // already have been destroyed by then.
                    if (auto* go = templateRoot.get()) engine::Destroy(go);
                },
                showData);
}

void TBParentsLockController::HandleOpen() {
    _isActiveAndVisible = true;
    OnParentsLockOpen.Invoke();
}

void TBParentsLockController::HandleDestroy(bool unlocked) {
    // State is cleared before listeners hear of it, so one that shows another lock from this event
    // does not have its new panel forgotten here.
    _isActiveAndVisible = false;
    _currentParentsLock.reset();
    _templateRoot.reset();
    OnParentsLockDestroy.Invoke(unlocked);
}

void TBParentsLockController::HandleScaleFinished() {
    // This is a plain function and not an event, and calling an empty std::function throws.
    if (OnParentsLockPanelScaleFinished) OnParentsLockPanelScaleFinished();
}

void TBParentsLockController::ForceClose() {
    if (auto* panel = _currentParentsLock.get()) panel->ForceClose();
}

}  // namespace TB::Base
