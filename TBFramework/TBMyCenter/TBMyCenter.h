#pragma once

#include "TBFramework/TBBase/Modules/TBBaseImmediateModuleProxy.h"

namespace TB::MyCenter {

// The parents' center module's proxy for the framework; always initialised first.
// It reports initialised and launched as soon as it is asked.
//
// It is loaded while the app shows no lesson content: LoadMyCenter (once the module has
// initialised) makes its screen (TBMyCenterUI) and tells the services they may enable,
// UnloadMyCenter destroys the screen and tells them they are disabled. The full-screen center
// opens behind the parental gate and closes with its close button, the back key or
// CloseMyCenter. Main thread only.
class TBMyCenterUI;

class TBMyCenter : public Base::TBBaseImmediateModuleProxy {
public:
    static constexpr const char* ModuleKey = "TBMyCenter";
    // The gate in front of the open-center button.
    static constexpr const char* OpenButtonAccessPoint = "TBMyCenterOpenMyCenterButton";

    TBMyCenter();

    void Initialize() override;
    // Loads the center, then reports launched.
    void Launch() override;
    bool IsModuleOnScreen() override { return IsShowing(); }

    // When initialised and not loaded: marks it loaded and publishes OnAllServicesCanEnable.
    static void LoadMyCenter();
    // When loaded: closes the center, marks it unloaded and publishes OnAllServicesDisabled.
    static void UnloadMyCenter();
    static bool IsLoaded();

    // When loaded, not showing, its gate not already up and no framework module on screen:
    // presses the open button, which asks the parental gate; a passed gate shows the center and
    // reports "TBMyCenter" on screen, a refused one reports it off screen. Answers whether the
    // gate was asked, so a caller can tell that nothing will open.
    static bool TryOpenMyCenter();
    // Closes the full-screen center and reports it off screen; nothing when it is not showing.
    static void CloseMyCenter();
    // While loaded: shows or hides the center's open button (and, once it exists, its news
    // page), animated or at once; nothing when it is already so, or when not loaded. A load
    // starts with it hidden, and unloading hides it.
    static void ShowMyCenter();
    static void ShowMyCenterInstantly();
    static void HideMyCenter();
    static void HideMyCenterInstantly();
    static bool IsOpenButtonShowing();
    // Loaded and the center showing.
    static bool IsShowing();

    // The screen while loaded; null otherwise.
    static TBMyCenterUI* UI();
};

}  // namespace TB::MyCenter
