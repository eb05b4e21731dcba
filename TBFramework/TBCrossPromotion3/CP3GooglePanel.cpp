/*
 * Moves a drawer with app icons on and off the screen through a set of states: idle, panel shown,
 * icons shown, icons closed and panel closed. CP3GooglePanel answers button clicks and show or
 * hide calls by changing state; the state's Enter builds one set of times, scale and target
 * position for the animator controller, which runs the tweens. Follow-up work travels along as a
 * completion. HandleOnInitialize has to succeed before the other panel methods, as they use the
 * controller and the open button without checking them.
 */
#include "TBFramework/TBCrossPromotion3/CP3GooglePanel.h"

#include "TBFramework/TBBase/ParentsLock/TBParentsLockManager.h"
#include "TBFramework/TBBase/TBBase.h"
#include "TBFramework/TBCrossPromotion3/TBCrossPromotion3.h"
#include "TBFramework/common/Tween/TBTweenTransform.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace TB::CrossPromotion3 {
namespace {

using TBCommon::TBTweenEaseType;
using TBCommon::TBTweenTransform;

constexpr const char* ModuleKey = "TBCrosspromotion3";

}  // namespace

void CP3GoolePanelAnimatorController::ShowOrHidePanel(bool show) {
    if (panelRectTransform) panelRectTransform->gameObject()->SetActive(show);
}

void CP3GoolePanelAnimatorController::PanelAnimation(const CP3GoolePanelAnimationData& data, std::function<void()> completion) {
    StartCoroutine(PanelAnimationCoroutine(data, std::move(completion)));
}

// The parameters are taken by value because the coroutine goes on after PanelAnimation has
// returned, when references to the caller's data would be invalid.
engine::Routine CP3GoolePanelAnimatorController::PanelAnimationCoroutine(CP3GoolePanelAnimationData data, std::function<void()> completion) {
    if (data.WaitTime > 0) co_await engine::WaitForSeconds(data.WaitTime);
    // Runs beside the move, not before it. The completion follows the panel's move alone, so with
    // long intervals icons may still be scaling when it runs.
    StartCoroutine(IconsScaleAnimation(data.Interval, data.EachIconDuration, data.TargetScale));
    if (!panelRectTransform) co_return;
    TBTweenTransform::TBMoveLocal(panelRectTransform, data.TargetPosition, data.Duration, TBTweenEaseType::BackOut, [completion] {
        if (completion) completion();
    });
}

// Starts the icons one by one in a random order without repeats. Four icons with an interval of
// 0.1 and a duration of 0.3 start at 0, 0.1, 0.2 and 0.3, so the last ends at about 0.6. With an
// interval of 0 they all start in one go.
engine::Routine CP3GoolePanelAnimatorController::IconsScaleAnimation(float interval, float each, engine::Vector3 target) {
    if (panelIcons.empty()) co_return;
    std::vector<int> remaining;
    for (int i = 0; i < static_cast<int>(panelIcons.size()); ++i) remaining.push_back(i);
    // A copy, since RefreshPanel may replace panelIcons while this coroutine waits.
    const auto icons = panelIcons;
    for (size_t n = icons.size(); n > 0; --n) {
        const int drawn = engine::Random::Range(0, static_cast<int>(remaining.size()));
        const int index = remaining[static_cast<size_t>(drawn)];
        remaining.erase(remaining.begin() + drawn);
        if (auto* icon = icons[static_cast<size_t>(index)]) {
            TBTweenTransform::TBScale(static_cast<engine::Transform*>(icon->transform()), target, each, TBTweenEaseType::BackOut);
        }
        if (interval > 0) co_await engine::WaitForSeconds(interval);
    }
}

void CP3GoolePanelAnimatorController::HideCloseButton(float duration) {
    if (closeButton) closeButton->SetInteractable(false);
    if (mask) mask->SetActive(false);
    if (closeButtonTransform) TBTweenTransform::TBScale(closeButtonTransform, engine::Vector3(0, 0, 0), duration, TBTweenEaseType::ElasticOut);
}

// The button becomes usable only when it has reached full size. The tween can outlast the
// controller, so the callback goes through a Ref and does nothing once that is empty.
void CP3GoolePanelAnimatorController::ShowCloseButton(float duration) {
    if (!closeButtonTransform) return;
    engine::Ref<CP3GoolePanelAnimatorController> self(this);
    TBTweenTransform::TBScale(closeButtonTransform, engine::Vector3(1, 1, 1), duration, TBTweenEaseType::ElasticOut, [self] {
        auto* controller = self.get();
        if (!controller) return;
        if (controller->closeButton) controller->closeButton->SetInteractable(true);
        if (controller->mask) controller->mask->SetActive(true);
    });
}

void CP3GoolePanelAnimatorController::EnablePanelCamera() {
    if (panelCamera) panelCamera->SetActive(true);
}

void CP3GoolePanelAnimatorController::DisablePanelCamera() {
    if (panelCamera) panelCamera->SetActive(false);
}

void CP3GoolePanelAnimatorController::ToggleIconInput(bool enable) {
    for (auto* icon : panelIcons) icon->ToggleInput(enable);
}

void CP3GoolePanelAnimatorController::ResetIconsScale() {
    for (auto* icon : panelIcons) icon->transform()->SetLocalScale({0, 0, 0});
}

// Animations stop first; a tween still running would overwrite the position and scales set here.
void CP3GoolePanelAnimatorController::Reset() {
    StopAllAnimation();
    if (panelRectTransform) panelRectTransform->SetAnchoredPosition(PanelIdlePosition);
    if (closeButtonTransform) closeButtonTransform->SetLocalScale({0, 0, 0});
    if (mask) mask->SetActive(false);
    ResetIconsScale();
    DisablePanelCamera();
}

// Ending the coroutines keeps new icon tweens from starting; the ones already under way are
// stopped for each transform.
void CP3GoolePanelAnimatorController::StopAllAnimation() {
    StopAllCoroutines();
    for (auto* icon : panelIcons) TBTweenTransform::StopAll(icon->transform());
    if (panelRectTransform) TBTweenTransform::StopAll(panelRectTransform);
    if (closeButtonTransform) TBTweenTransform::StopAll(closeButtonTransform);
}

// With Instantly all four times become 0 while scale and target stay, so the panel reaches the
// same end without a visible move.
CP3GoolePanelAnimationData CP3GooglePanelStateBase::Row(float wait, float duration, float interval, float each, float scale,
                                                        engine::Vector2 target) const {
    const float k = Instantly ? 0.0f : 1.0f;
    return {wait * k, duration * k, interval * k, each * k, {scale, scale, scale}, target};
}

// If the controller is missing or inactive, the completion is dropped along with the animation.
void CP3GooglePanelStateBase::Animate(const CP3GoolePanelAnimationData& data, std::function<void()> completion) {
    auto* controller = Cp3GoolePanelAnimatorController;
    // A routine needs an active object; the controller sits on the panel's root, which stays active.
    if (controller && controller->gameObject()->activeInHierarchy()) controller->PanelAnimation(data, std::move(completion));
}

void CP3GooglePanelIdleState::Enter() {
    if (Cp3GoolePanelAnimatorController) Cp3GoolePanelAnimatorController->Reset();
}

void CP3GooglePanelShowPanelState::Enter() {
    auto* controller = Cp3GoolePanelAnimatorController;
    if (!controller) return;
    controller->ShowOrHidePanel(true);
    controller->EnablePanelCamera();
    // Interval and icon duration are 0, so all icons get full scale together once WaitTime has
    // passed.
    const auto data = Row(WaitTime, Duration, 0, 0, 1, controller->PanelShowPosition);
    Animate(data, {});
    controller->HideCloseButton(data.Duration);
}

void CP3GooglePanelShowIconsState::Enter() {
    auto* controller = Cp3GoolePanelAnimatorController;
    if (!controller) return;
    controller->EnablePanelCamera();
    const auto data = Row(0, ShowDuration, Interval, EachDuration, 1, controller->PanelShowIconPosition);
    // The completion holds the controller and not this state, because the next ChangeState
    // destroys the state while the move may still run.
    engine::Ref<CP3GoolePanelAnimatorController> ref(controller);
    Animate(data, [ref] {
        if (auto* c = ref.get()) c->ToggleIconInput(true);
    });
    controller->ShowCloseButton(data.Duration);
}

void CP3GooglePanelCloseIconsState::Enter() {
    auto* controller = Cp3GoolePanelAnimatorController;
    if (!controller) return;
    controller->ShowOrHidePanel(true);
    // The icons shrink to 0 while the drawer goes back to PanelShowPosition, where the show-panel
    // state had put it, so it can be opened again.
    const auto data = Row(0, Duration, Interval, EachDuration, 0, controller->PanelShowPosition);
    engine::Ref<CP3GoolePanelAnimatorController> ref(controller);
    Animate(data, [ref] {
        if (auto* c = ref.get()) c->ResetIconsScale();
    });
    controller->HideCloseButton(data.Duration);
}

void CP3GooglePanelClosePanelState::Enter() {
    auto* controller = Cp3GoolePanelAnimatorController;
    if (!controller) return;
    const auto data = Row(0, CloseDuration, Interval, EachDuration, 0, controller->PanelIdlePosition);
    engine::Ref<CP3GoolePanelAnimatorController> ref(controller);
    // Reset waits for the end of the move: calling it at once would cut the animation short and
    // switch the camera off.
    Animate(data, [ref] {
        if (auto* c = ref.get()) c->Reset();
    });
    controller->HideCloseButton(data.Duration);
}

// The old state gets Exit before the assignment destroys it, and only then is the new one entered.
// A null state is accepted and leaves no state.
void CP3GooglePanelStateManager::ChangeState(std::unique_ptr<CP3GooglePanelStateBase> state) {
    if (_currentState) _currentState->Exit();
    _currentState = std::move(state);
    if (_currentState) _currentState->Enter();
}

// The closing states count as not showing, even while their animation still runs.
bool CP3GooglePanel::IsShowing() const {
    const auto type = _stateManager.CurrentStateType();
    return type == std::type_index(typeid(CP3GooglePanelShowPanelState)) || type == std::type_index(typeid(CP3GooglePanelShowIconsState));
}

// Drawer, Icons and an OpenButton with a Button component are required, and false comes back
// without them. Close buttons, labels, mask and camera are optional, which is why the controller
// checks its fields for null.
bool CP3GooglePanel::HandleOnInitialize() {
    _controller = GetComponent<CP3GoolePanelAnimatorController>();
    if (!_controller) _controller = gameObject()->AddComponent<CP3GoolePanelAnimatorController>();
    auto* drawer = transform()->Find("Canvas/Drawer");
    auto* icons = transform()->Find("Canvas/Drawer/Icons");
    auto* open = transform()->Find("Canvas/Drawer/OpenButton");
    if (!drawer || !icons || !open || !open->GetComponent<engine::ui::Button>()) return false;
    SetPanelTransform(icons);
    _controller->panelRectTransform = dynamic_cast<engine::RectTransform*>(drawer);
    _openButton = open->GetComponent<engine::ui::Button>();
    for (auto* child : drawer->GetComponentsInChildren<engine::ui::Button>(true)) {
        if (child->gameObject()->name() == "CloseButton") _closeButtons.push_back(child);
    }
    if (!_closeButtons.empty()) {
        // Every button named CloseButton gets a click listener later, but only the first is scaled
        // and locked by the controller.
        _controller->closeButton = _closeButtons.front();
        _controller->closeButtonTransform = _closeButtons.front()->transform();
    }
    // The fixed labels read in the device's language.
    for (const char* path : {"Canvas/Drawer/OpenButton/Text", "Canvas/Drawer/CloseButton/Text", "Canvas/Drawer/Title"}) {
        auto* label = transform()->Find(path);
        auto* text = label ? label->GetComponent<engine::ui::Text>() : nullptr;
        if (!text) continue;
        label->gameObject()->AddComponent<TBCrossPromotion3LanguageTextSnippet>()->SetText(text->text());
    }
    if (auto* mask = transform()->Find("Canvas/Mask")) _controller->mask = mask->gameObject();
    if (auto* camera = transform()->Find("PanelCamera")) _controller->panelCamera = camera->gameObject();
    // Comes last, because entering idle resets the controller and needs the fields filled above.
    TryChangeState<CP3GooglePanelIdleState>(true);
    return true;
}

void CP3GooglePanel::RefreshPanel(const CP3IconMap& map) {
    HandleOnRefreshPanel(map, IsShowing() || _isWaitingToShow);
    if (!ActivePanelIcons().empty()) _controller->panelIcons = ActivePanelIcons();
}

void CP3GooglePanel::TryAnimateInPanel(bool instantly) {
    if (HasData()) {
        CP3AnalyticsHelper::SendIconsShownEvent(static_cast<int>(ActivePanelIcons().size()));
        for (auto* icon : ActivePanelIcons()) {
            icon->ReloadIconWithCurrentData();
            icon->ShowIconInstantly();
        }
        AddButtonListener();
        TryChangeState<CP3GooglePanelShowPanelState>(instantly);
    }
    // Set with or without data: without any, the wish to show is remembered and RefreshPanel
    // passes it on at the next refresh.
    _isWaitingToShow = true;
}

void CP3GooglePanel::TryAnimateOutPanel(bool instantly) {
    _isWaitingToShow = false;
    TryChangeState<CP3GooglePanelClosePanelState>(instantly);
    RemoveButtonListener();
    ToggleIconsInput(false);
    SendOnPanelOnScreenStatusChanged(false);
}

void CP3GooglePanel::AddButtonListener() {
    // Removing first lets this be called repeatedly without a click being handled twice. It also
    // switches the icons' input off, which is why that is switched on at the end.
    RemoveButtonListener();
    _openButton->onClick().AddListener(engine::Bind(this, &CP3GooglePanel::OnClickOpenButton));
    for (auto* close : _closeButtons) close->onClick().AddListener(engine::Bind(this, &CP3GooglePanel::OnClickCloseButton));
    _listening = true;
    ToggleIconsInput(true);
}

void CP3GooglePanel::RemoveButtonListener() {
    if (_listening) {
        _openButton->onClick().RemoveListener(engine::Bind(this, &CP3GooglePanel::OnClickOpenButton));
        for (auto* close : _closeButtons) close->onClick().RemoveListener(engine::Bind(this, &CP3GooglePanel::OnClickCloseButton));
        _listening = false;
    }
    ToggleIconsInput(false);
}

void CP3GooglePanel::OnClickOpenButton() {
    if (Base::TBBase::IsOnScreen()) return;
    // A refused state change ends here, so neither the status event nor the analytics event is
    // sent.
    if (!TryChangeState<CP3GooglePanelShowIconsState>(false)) return;
    SendOnPanelOnScreenStatusChanged(true);
    ToggleIconsInput(true);
    CP3AnalyticsHelper::SendOpenPanelEvent();
}

void CP3GooglePanel::OnClickCloseButton() {
    ToggleIconsInput(false);
    TryChangeState<CP3GooglePanelCloseIconsState>(false);
    SendOnPanelOnScreenStatusChanged(false);
}

// The tap is reported whether or not the lock is passed; only a passed lock leads on to the icon's
// action. The panel may be gone when the answer comes, hence the Ref, and record and index are
// copied.
void CP3GooglePanel::HandleOnIconTapped(CP3IconData record, int index) {
    engine::Ref<CP3GooglePanel> self(this);
    Base::TBParentsLockManager::Show(Base::TBParentsLockManager::PassedCallback([self, record, index](bool passed) {
                                         CP3AnalyticsHelper::SendIconTappedEvent(record.appBundleId, index, record.featureType);
                                         if (auto* panel = self.get(); panel && passed) panel->HandleOnParentsLockPassedForTappedIcon(record, index);
                                     }),
                                     ModuleKey);
}

}  // namespace TB::CrossPromotion3
