#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace engine::ui {
class Button;
}

namespace TB::MyCenter {

// The parents' center's screen: the full-screen center with its close button over everything
// the app draws, on a camera of its own. Made from its template each time the module loads, kept
// across scene loads, destroyed when the module unloads. It reports; the module decides. The
// center starts hidden. Main thread only.
class TBMyCenterUI : public engine::Behaviour {
public:
    static constexpr const char* CLASS_NAME = "TBMyCenterUI";
    static constexpr const char* UIObjectLandscapeName = "TBMyCenterUI_Landscape";
    static constexpr const char* UIObjectPortraitName = "TBMyCenterUI_Portrait";
    static constexpr float CameraDepth = 80.0f;  // over the app, under the parental gate and popups

    // Raised in every frame in which the back key was released, whatever the state.
    engine::Event<> OnAndroidBackButtonPressed;
    // Raised when the close button is pressed.
    engine::Event<> OnCloseButtonPressed;

    // Template references.
    engine::Ref<engine::GameObject> _myCenterCameraObject;
    engine::Ref<engine::GameObject> _fullScreenOverlay;
    engine::Ref<engine::ui::Button> _closeCenterButton;
    // Opens the analytics opt-out.
    engine::Ref<engine::ui::Button> _privacyButton;

    static void RegisterTemplates();
    // Makes the screen for the current orientation; kept across scene loads.
    static TBMyCenterUI* Create();

    void Initialize();
    bool IsFullScreenOverlayShowing() const { return _showing; }
    void ShowFullScreenOverlay();
    void HideFullScreenOverlay();
    void Dispose();

protected:
    void Update() override;

private:
    bool _showing = false;
    bool _multiTouchStateWhenOpened = true;
};

}  // namespace TB::MyCenter
