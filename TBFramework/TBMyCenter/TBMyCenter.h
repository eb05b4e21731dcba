#pragma once

#include <optional>

#include "TBFramework/TBBase/Modules/TBBaseImmediateModuleProxy.h"
#include "TBFramework/TBMyCenter/TBMyCenterData.h"
#include "engine/core/Event.h"

namespace TB::MyCenter {

class TBMyCenterUI;
class TBMyCenterSupportSubService;
class TBMyCenterPrivacyServicesSubService;
namespace AboutUs {
class TBMyCenterAboutUsSubService;
}
namespace MarketingPopup {
class TBMyCenterMarketingPopup;
}
namespace NewsPage {
class NewsPageDataManager;
class TBMyCenterNewsPage;
}

// The parents' center module: a full-screen center behind the parental gate that lists the
// services that announce themselves on the bus (OnPrimaryServiceInitialized,
// OnSecondaryServiceInitialized, OnCustomSecondaryServiceInitialized), one entry per id, in order;
// it hides while a service opened from it is on screen (OnServiceOpened) and comes back when that
// service closes (OnServiceClosed). It reports initialised and launched as soon as it is asked.
//
// It is loaded while the app shows no lesson content: LoadMyCenter (once the module has
// initialised) makes its screen (TBMyCenterUI), launches its own services and tells the others
// they may enable; UnloadMyCenter tells them they are disabled and destroys the screen with every
// entry. The center opens behind the parental gate and closes with its close button, the back
// key or CloseMyCenter. Main thread only.
class TBMyCenter : public Base::TBBaseImmediateModuleProxy {
public:
    static constexpr const char* ModuleKey = "TBMyCenter";
    static constexpr const char* APIVersion = "2";
    // The gate in front of the open-center button.
    static constexpr const char* OpenButtonAccessPoint = "TBMyCenterOpenMyCenterButton";

    TBMyCenter();

    void Initialize() override;
    // Loads the center, then reports launched.
    void Launch() override;
    // Loaded and the center showing, or one of its own services' pages.
    bool IsModuleOnScreen() override;
    bool IsModuleInTheBackground() override;
    // Only from the background: shows the center again.
    bool TryMoveModuleToScreen() override;
    // Only while the center shows: hides it until TryMoveModuleToScreen.
    bool TryMoveModuleToBackground() override;

    static void RegisterTemplates();

    // When initialised and not loaded: makes the screen, lists the center's own services and
    // publishes OnAllServicesCanEnable.
    static void LoadMyCenter();
    // When loaded: closes the center, publishes OnAllServicesDisabled and destroys the screen.
    static void UnloadMyCenter();
    static bool IsLoaded();

    // When loaded, not showing, its gate not already up and no framework module on screen:
    // presses the open button, which asks the parental gate; a passed gate shows the center and
    // reports "TBMyCenter" on screen, a refused one reports it off screen. Answers whether the
    // gate was asked, so a caller can tell that nothing will open.
    static bool TryOpenMyCenter();
    // Closes the full-screen center and reports it off screen; nothing when it is not showing.
    static void CloseMyCenter();
    // Shows or hides the center; false when not loaded or already so. Showing asks no gate: it is
    // for the center's own returns (a service it opened has closed, the background).
    static bool TryToggleFullScreenOverlay(bool shown);
    // Raised on every show (true) and hide (false) of the center.
    static engine::Event<bool>& OnFullScreenOverlayToggled();

    // While loaded: shows or hides the center's open button, animated or at once; nothing when
    // it is already so, or when not loaded. A load starts with it hidden, and unloading hides it.
    static void ShowMyCenter();
    static void ShowMyCenterInstantly();
    static void HideMyCenter();
    static void HideMyCenterInstantly();
    static bool IsOpenButtonShowing();
    // Loaded and the center showing.
    static bool IsShowing();

    // Makes the app's marketing popup (the first one registered) when there is none yet: at
    // Initialize when the module record enables it, or later from the console. False without one.
    static bool EnableMarketingPopup();
    static MarketingPopup::TBMyCenterMarketingPopup* MarketingPopupService();
    // The framework's backend data (every module's section) has arrived in this run.
    static bool AllDataReceived();

    // The screen while loaded; null otherwise.
    static TBMyCenterUI* UI();
    // The last backend data read; none before any arrived.
    static const std::optional<TBMyCenterData>& MyCenterData();
    // The news entries of this run; null before Initialize.
    static const NewsPage::NewsPageDataManager* NewsData();
    // The news button's owner; null before Initialize.
    static NewsPage::TBMyCenterNewsPage* NewsPageService();
    // The center's own services; null before Initialize.
    static AboutUs::TBMyCenterAboutUsSubService* AboutUsService();
    static TBMyCenterSupportSubService* Support();
    static TBMyCenterPrivacyServicesSubService* PrivacyServices();
};

}  // namespace TB::MyCenter
