/*
 * Carries an account panel through its life: LoadPanel readies the template's copy and leaves it
 * hidden, Open and Close switch it, and DestroyUIPanel closes it for the last time. Open and Close
 * keep currentPanelState and the application-wide multi-touch setting in step, so showing and
 * hiding should go through them and not through SetActive. Subclasses join in through Initialize
 * and the two HandleOnPanel hooks.
 */
#include "TBFramework/TBAccount/UI/TBAccountUIPanel.h"

#include "TBFramework/TBAccount/TBAccount.h"
#include "TBFramework/TBAccount/UI/TBAccountButton.h"
#include "TBFramework/TBAccount/UI/TBAccountUIGenericPopup.h"
#include "TBFramework/TBAccount/UI/TBAccountUIManager.h"
#include "TBFramework/TBAccount/UI/TBAccountUIPanelOrientationComponent.h"
#include "TBFramework/TBBase/GenericPopup/TBGenericPopupManager.h"
#include "TBFramework/TBBase/LoadingPopup/TBLoadingPopup.h"
#include "TBFramework/TBBase/ParentsLock/TBParentsLockManager.h"
#include "TBFramework/common/Orientation/TBBaseOrientationController.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UIBuilder.h"

namespace TB::Account::UI {

void TBAccountUIPanel::LoadPanel(engine::Camera* uiCamera) {
    auto* landscape = _landscapeUIComponet.get();
    auto* portrait = _portraitUIComponet.get();
    // The account camera draws its panels only: each canvas goes to the layer it sees.
    auto attach = [uiCamera](engine::ui::Canvas* canvas) {
        if (!canvas) return;
        canvas->SetWorldCamera(uiCamera);
        canvas->gameObject()->SetLayer(engine::ui::UIBuilder::OverlayLayer);
    };
    if (landscape && portrait) {
        // Both layouts go off first, and the chosen one comes on only after its canvas has its
        // camera and layer.
        landscape->SetActive(false);
        portrait->SetActive(false);
        auto* chosen = Base::TBBaseOrientationController::Instance().IsLandscape() ? landscape : portrait;
        _orientationUiComponent = chosen->GetComponent<TBAccountUIPanelOrientationComponent>();
        panelCanvas = chosen->GetComponent<engine::ui::Canvas>();
        attach(panelCanvas.get());
        chosen->SetActive(true);
    } else {
        // Without two layouts the canvas sits on the panel's own object, and
        // _orientationUiComponent stays unset.
        panelCanvas = GetComponent<engine::ui::Canvas>();
        attach(panelCanvas.get());
    }
    // Virtual, so the subclass's set-up runs here, with panelCanvas already chosen.
    Initialize();
}

void TBAccountUIPanel::Initialize() {
    _accountButtons.clear();
    // The true includes inactive objects; without it the buttons of the layout switched off in
    // LoadPanel would be missed.
    for (auto* button : gameObject()->GetComponentsInChildren<TBAccountButton>(true)) {
        _accountButtons.emplace_back(button);
        button->Initialize();
    }
    // Hides without Close, so no event goes out and the state stays None until the first Open.
    gameObject()->SetActive(false);
}

void TBAccountUIPanel::Open() {
    // A second Open would remember the setting this panel had already turned off: true at first,
    // false at the second call, and Close would then leave multi-touch off.
    if (currentPanelState == PanelState::Showing) return;
    gameObject()->SetActive(true);
    // Listeners run before the state changes, so IsShowing is still false for them;
    // HandleOnPanelOpened runs after it.
    OnPanelShown.Invoke();
    currentPanelState = PanelState::Showing;
    _multiTouchStateWhenOpened = engine::Input::multiTouchEnabled();
    _holdsMultiTouch = true;
    engine::Input::SetMultiTouchEnabled(false);
    HandleOnPanelOpened();
}

void TBAccountUIPanel::Close() {
    // Buttons are reset even when the panel is hidden already. A panel in state None passes the
    // check below, so closing it still raises OnPanelHidden.
    for (const auto& button : _accountButtons)
        if (button) button->ResetButton();
    if (currentPanelState == PanelState::Hidden) return;
    gameObject()->SetActive(false);
    OnPanelHidden.Invoke();
    currentPanelState = PanelState::Hidden;
    HandleOnPanelClosed();
    // A panel that never opened remembered nothing: the setting stays as it is.
    if (_holdsMultiTouch) engine::Input::SetMultiTouchEnabled(_multiTouchStateWhenOpened);
    _holdsMultiTouch = false;
}

void TBAccountUIPanel::DestroyUIPanel() {
    // A popup's close destroys it from inside this call: the news goes out once.
    if (_destroyPending) return;
    _destroyPending = true;
    Close();
    OnPanelDestroyPending.Invoke(this);
    engine::Destroy(gameObject());
}

bool TBAccountUIPanel::IsShowing() const {
    return currentPanelState == PanelState::Showing || currentPanelState == PanelState::TransitioningToShowing;
}

bool TBAccountUIPanel::IsFrameworkUIUp() {
    return Base::TBParentsLockManager::IsActiveAndVisible() || Base::Utilities::TBLoadingPopup::IsShowing() ||
           Base::GenericPopup::TBGenericPopupManager::IsShowing();
}

bool TBAccountUIPanel::IsBackKeyBlocked() const { return IsBackKeyTakenElsewhere(); }

bool TBAccountUIPanel::IsBackKeyTakenElsewhere() {
    if (IsFrameworkUIUp()) return true;
    auto* account = TBAccount::Instance();
    auto* manager = account ? account->UIManager() : nullptr;
    // A loaded popup counts even while it is hidden.
    return manager && manager->IsLoadedPanel<TBAccountUIGenericPopup>();
}

void TBAccountUIPanel::Update() {
    // Reacts to the key's release, so holding it down raises one event.
    if (!engine::Input::GetKeyUp(engine::KeyCode::Escape) || IsBackKeyBlocked()) return;
    OnPanelAndroidBackButtonTapped.Invoke();
}

}  // namespace TB::Account::UI
