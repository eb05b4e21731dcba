#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "TBFramework/TBAccount/UI/TBAccountUIPanelOrientationComponent.h"
#include "engine/core/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Canvas.h"

namespace TB::Account::UI {

class TBAccountButton;

// The base of every account screen. A panel is made from its template by the account UI
// manager, shown and hidden by the account flow, and raises events; it never calls the backend.
// While it shows it keeps multi-touch off and turns the back key into OnPanelAndroidBackButtonTapped
// (not while the parents' lock, an account popup, the loading popup or the framework's popup is
// up). Each subclass names its template by a ClassName constant. Main thread only.
class TBAccountUIPanel : public engine::Behaviour {
public:
    enum class PanelState { None = 0, Hidden = 1, TransitioningToHidden = 2, TransitioningToShowing = 3, Showing = 4 };

    engine::Event<> OnPanelShown;
    engine::Event<> OnPanelHidden;
    engine::Event<> OnPanelAndroidBackButtonTapped;
    engine::Event<TBAccountUIPanel*> OnPanelDestroyPending;

    // Set in the template: the children holding the two layouts (either may be unset).
    engine::Ref<engine::GameObject> _landscapeUIComponet;
    engine::Ref<engine::GameObject> _portraitUIComponet;
    // For panels that ignore repeated taps; the base never reads it.
    bool IsReceivingInputBlocked = false;

    // Prepares a fresh copy of a template: picks the layout of the screen's orientation now (once;
    // a later turn keeps it), gives its canvas the UI camera and initialises the panel.
    void LoadPanel(engine::Camera* uiCamera);

    void Open();
    void Close();
    // Close, OnPanelDestroyPending, then the panel's object goes at the end of the frame.
    void DestroyUIPanel();
    bool IsShowing() const;
    PanelState CurrentPanelState() const { return currentPanelState; }
    bool MultiTouchStateWhenOpened() const { return _multiTouchStateWhenOpened; }
    engine::ui::Canvas* PanelCanvas() const { return panelCanvas.get(); }
    TBAccountUIPanelOrientationComponent* OrientationUiComponent() const { return _orientationUiComponent.get(); }
    const std::vector<engine::Ref<TBAccountButton>>& AccountButtons() const { return _accountButtons; }
    // The framework's UI is up or the account's generic popup is loaded: the back key is not the panels'.
    static bool IsBackKeyTakenElsewhere();

protected:
    // Collects and initialises the panel's account buttons (both layouts) and hides the panel.
    // Subclasses call it first, then wire their widgets.
    virtual void Initialize();
    virtual void HandleOnPanelOpened() {}
    virtual void HandleOnPanelClosed() {}
    // Whether the back key is ignored now.
    virtual bool IsBackKeyBlocked() const;
    // The parents' lock, the framework's loading popup or its generic popup is up.
    static bool IsFrameworkUIUp();
    void Update() override;

    engine::Ref<engine::ui::Canvas> panelCanvas;
    PanelState currentPanelState = PanelState::None;

private:
    std::vector<engine::Ref<TBAccountButton>> _accountButtons;
    engine::Ref<TBAccountUIPanelOrientationComponent> _orientationUiComponent;
    bool _multiTouchStateWhenOpened = false;
    // Open remembered the setting and no Close has put it back yet.
    bool _holdsMultiTouch = false;
    bool _destroyPending = false;
};

}  // namespace TB::Account::UI
