/*
 * Runs the parents' center as a module whose state lives in one static record behind State().
 * Initialize makes the sub-services and bus handlers once; LoadMyCenter, which does nothing before
 * that, builds the screen, and UnloadMyCenter takes it down. TryOpenMyCenter puts up the parents'
 * lock, and HandleOnOpenGateClosed shows the screen if the lock was passed. A service opened from
 * the showing center hides it and brings it back on closing. Backend data is parsed here and
 * handed on to the sub-services.
 */
#include "TBFramework/TBMyCenter/TBMyCenter.h"

#include <memory>
#include <set>
#include <string>

#include "TBFramework/TBBase/EventAggregator/TBBaseEventAggregator.h"
#include "TBFramework/TBBase/EventAggregator/TBBaseEvents.h"
#include "TBFramework/TBBase/Language/TBBaseLanguageManager.h"
#include "TBFramework/TBBase/ParentsLock/TBParentsLockManager.h"
#include "TBFramework/TBBase/Privacy/TBPrivacyPolicy.h"
#include "TBFramework/TBBase/RuntimeData/TBBaseRuntimeCoreData.h"
#include "TBFramework/TBBase/TBBase.h"
#include "TBFramework/TBBase/TBLogger.h"
#include "TBFramework/TBBase/Utilities/TBBaseReflectionHelper.h"
#include "TBFramework/TBMyCenter/AboutUs/TBMyCenterAboutUsSubService.h"
#include "TBFramework/TBMyCenter/MarketingPopup/TBMyCenterMarketingPopup.h"
#include "TBFramework/TBMyCenter/NewsPage/NewsPageDataManager.h"
#include "TBFramework/TBMyCenter/NewsPage/NewsPageWebView.h"
#include "TBFramework/TBMyCenter/NewsPage/TBMyCenterNewsPage.h"
#include "TBFramework/TBMyCenter/TBMyCenterAnalytics.h"
#include "TBFramework/TBMyCenter/TBMyCenterLogger.h"
#include "TBFramework/TBMyCenter/TBMyCenterPrivacyServicesSubService.h"
#include "TBFramework/TBMyCenter/TBMyCenterServicesLayoutUtils.h"
#include "TBFramework/TBMyCenter/TBMyCenterSupportSubService.h"
#include "TBFramework/TBMyCenter/TBMyCenterUI.h"
#include "TBFramework/testmode/TBConsole.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Ref.h"
#include "engine/core/StaticState.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"

namespace TB::MyCenter {
namespace {

using namespace Base::EventAggregator;

// The bus handlers, made once so each can be taken off again.
struct Handlers {
    OnPrimaryServiceInitialized::EventAction primary;
    OnSecondaryServiceInitialized::EventAction secondary;
    OnCustomSecondaryServiceInitialized::EventAction customSecondary;
    OnServiceRemovalRequested::EventAction removal;
    OnServiceOpened::EventAction opened;
    OnServiceClosed::EventAction closed;
    OnMyCenterDataReceivedEvent::EventAction data;
    OnAllDataReceivedEvent::EventAction allData;
};

// Initialize makes newsPage, aboutUs, support, privacyServices and handlers, and loaded can only
// become true after it. Code that has tested loaded may therefore use them without a null check.
// The ui reference has no such guarantee and is tested each time.
struct MyCenterState {
    bool initialized = false;
    bool loaded = false;
    bool gateOpen = false;
    bool buttonShowing = false;
    bool inBackground = false;
    // The frame the center last came on screen: the back key that closed a service's page in
    // that frame does not also close the center that page brought back.
    int shownFrame = -1;
    engine::Ref<TBMyCenterUI> ui;  // while loaded
    std::unique_ptr<AboutUs::TBMyCenterAboutUsSubService> aboutUs;
    std::unique_ptr<TBMyCenterSupportSubService> support;
    std::unique_ptr<TBMyCenterPrivacyServicesSubService> privacyServices;
    std::optional<TBMyCenterData> data;
    std::unique_ptr<NewsPage::TBMyCenterNewsPage> newsPage;
    std::unique_ptr<MarketingPopup::TBMyCenterMarketingPopup> marketingPopup;  // when the record enables it
    bool allDataReceived = false;
    // Services opened from the showing center: only their closing brings it back, so no page can
    // open the center past the gate.
    std::set<std::string> servicesOpenedFromCenter;
    engine::Event<bool> onFullScreenOverlayToggled;
    std::unique_ptr<Handlers> handlers;
};

MyCenterState& State() {
    static MyCenterState state;
    // The reset replaces the whole record, so a new field with a default value needs no reset code
    // of its own.
    static const engine::StaticStateReset reset("TB::MyCenter::TBMyCenter", [] { State() = MyCenterState{}; });
    return state;
}

// Needs loaded as well as the screen, because the screen already exists shortly before loaded is
// set and still exists shortly after it is cleared.
bool OverlayShowing() {
    const auto& state = State();
    return state.loaded && state.ui && state.ui->IsShowing();
}

// The center counts as on screen while its popup, its news page or a sub-service's page shows,
// even with the full-screen overlay hidden.
bool ModuleOnScreen() {
    const auto& state = State();
    if (!state.loaded) return false;
    return OverlayShowing() || (state.marketingPopup && state.marketingPopup->IsOnScreen()) || (state.newsPage && state.newsPage->IsOnScreen()) || (state.aboutUs && state.aboutUs->IsShowing()) || (state.support && state.support->IsShowing()) ||
           (state.privacyServices && state.privacyServices->IsShowing());
}

// Works the state out afresh, so callers change what is showing first and report afterwards. It
// publishes even when the result is the same as before.
void ReportOnScreen() { Bus<OnModuleOnScreenEvent>().Publish(TBMyCenter::ModuleKey, ModuleOnScreen()); }

void ToggleOpenButton(bool show, bool animated) {
    auto& state = State();
    if (!state.loaded) return;
    if (show) {
        animated ? state.newsPage->AnimateInNewsPage() : state.newsPage->AnimateInNewsPageInstantly();
    } else {
        animated ? state.newsPage->AnimateOutNewsPage() : state.newsPage->AnimateOutNewsPageInstantly();
    }
    // The news page has been told by now in either case; a repeated request only skips the flag
    // and the log line.
    if (state.buttonShowing == show) return;
    state.buttonShowing = show;
    Base::TBLogger::Log(TBMyCenter::ModuleKey, std::string("Open button ") + (show ? "shown" : "hidden") +
                                                   (animated ? " with its animation." : " at once."));
}

void HandleOnOpenGateClosed(bool passed) {
    auto& state = State();
    // Cleared whatever the outcome, or TryOpenMyCenter would refuse every later attempt.
    state.gateOpen = false;
    // Unloaded while the gate was up: there is no center to show any more.
    if (passed && state.loaded && state.ui) {
        TBMyCenterAnalytics::SendMyCenterEnterEvent();
        state.ui->ShowFullScreenOverlay();
        Base::TBLogger::Log(TBMyCenter::ModuleKey, "My center opened.");
    } else {
        // Also sent when the lock was passed but the center was unloaded or lost its screen
        // meanwhile.
        TBMyCenterAnalytics::SendMyCenterEnterFailEvent();
    }
    ReportOnScreen();
}

engine::RectTransform* Rectangle(const engine::Ref<engine::GameObject>& content) {
    return content ? engine::RectTransform::Ensure(content.get()) : nullptr;
}

void HandlePrimary(const std::string& id, int order, const engine::Ref<engine::GameObject>& content) {
    if (auto* ui = State().ui.get()) ui->AddPrimaryService(id, order, Rectangle(content));
}

void HandleSecondary(const std::string& id, int order, const engine::Ref<engine::GameObject>& content, const std::function<void()>& tap) {
    int tableOrder = 0;
    // The layout table wins over the order the service sent. A service sending 5 is listed at 2 if
    // the table has 2 for its id, and keeps its 5 if the lookup fails.
    if (TBMyCenterServicesLayoutUtils::TryGetOrderBySubServicesID(id, tableOrder)) order = tableOrder;
    if (auto* ui = State().ui.get()) ui->AddSecondaryServiceButton(id, order, Rectangle(content), tap);
}

void HandleCustomSecondary(const std::string& id, int order, const engine::Ref<engine::GameObject>& content) {
    if (auto* ui = State().ui.get()) ui->AddCustomSecondaryServiceButton(id, order, Rectangle(content));
}

void HandleRemoval(const std::string& id) {
    if (auto* ui = State().ui.get()) ui->RemoveServiceObject(id);
}

void HandleServiceOpened(const std::string& id) {
    // The toggle returns true only if the center was showing and is now hidden, which is what
    // marks the service as opened from it. If service A opens from the center and then opens B,
    // only A is recorded: closing B leaves the center hidden, and closing A brings it back.
    if (TBMyCenter::TryToggleFullScreenOverlay(false)) State().servicesOpenedFromCenter.insert(id);
    Base::TBLogger::Log(id + " is on screen.");
}

void HandleServiceClosed(const std::string& id) {
    // The id is erased before the center is shown, so a second close event for the same service
    // does not show it again.
    if (State().servicesOpenedFromCenter.erase(id) > 0) TBMyCenter::TryToggleFullScreenOverlay(true);
    Base::TBLogger::Log(id + " is off screen.");
}

void HandleBackendData(const std::string& text) {
    auto& state = State();
    TBMyCenterLogger::Log(TBMyCenter::ModuleKey, "Backend data received");
    TBMyCenterData data;
    std::string error;
    // Parsed into a local record, so text that cannot be parsed leaves the last good data and the
    // sub-services as they were.
    if (!engine::Json::FromJson(text, data, &error)) {
        TBMyCenterLogger::LogError(TBMyCenter::ModuleKey, "Failed to parse Backend data. " + error);
        return;
    }
    state.data = data;
    if (state.aboutUs) state.aboutUs->ApplyBackendData(data.aboutData);
    if (state.support) state.support->ApplyBackendData(data.supportData);
    if (state.newsPage) state.newsPage->ApplyBackendData(data.newsPageData);
    if (state.privacyServices) {
        // The policy address comes from the framework's privacy data; the terms and account
        // deletion addresses come from the about-us part of the record.
        state.privacyServices->ApplyBackendData(
            {Base::TBPrivacyPolicy::GetURL(), data.aboutData.termOfServiceUrl, data.aboutData.howToDeleteAccountUrl});
    }
    if (auto* root = Base::TBBase::Current()) root->RuntimeCoreData().myCenterInformationData.cmsDataVersion = data.cmsDataVersion;
}

// Does not report the module on screen: HandleOnOpenGateClosed and TryToggleFullScreenOverlay,
// which show the overlay, do so themselves right after. Hiding is reported by HandleOverlayHidden.
void HandleOverlayShown() {
    auto& state = State();
    state.shownFrame = engine::Time::frameCount();
    state.onFullScreenOverlayToggled.Invoke(true);
    if (state.marketingPopup && !state.marketingPopup->IsOnScreen()) state.marketingPopup->ShowPopup();
}

void HandleOverlayHidden() {
    State().onFullScreenOverlayToggled.Invoke(false);
    ReportOnScreen();
}

// Only the four layout events follow loading and unloading. The data, opened and closed handlers
// are subscribed once in Initialize and stay on, so backend data that comes while the center is
// unloaded is still stored and passed on.
void SubscribeLayout(bool subscribe) {
    auto& h = *State().handlers;
    if (subscribe) {
        Bus<OnPrimaryServiceInitialized>().Subscribe(h.primary);
        Bus<OnSecondaryServiceInitialized>().Subscribe(h.secondary);
        Bus<OnCustomSecondaryServiceInitialized>().Subscribe(h.customSecondary);
        Bus<OnServiceRemovalRequested>().Subscribe(h.removal);
    } else {
        Bus<OnPrimaryServiceInitialized>().Unsubscribe(h.primary);
        Bus<OnSecondaryServiceInitialized>().Unsubscribe(h.secondary);
        Bus<OnCustomSecondaryServiceInitialized>().Unsubscribe(h.customSecondary);
        Bus<OnServiceRemovalRequested>().Unsubscribe(h.removal);
    }
}

void CreateScreen() {
    auto* ui = TBMyCenterUI::Create();
    State().ui = ui;
    // Without a screen the center still loads, but TryToggleFullScreenOverlay returns false and
    // the layout handlers drop the entries they get.
    if (!ui) return;
    ui->OnShowFullScreenOverlay.Add(engine::Delegate<void()>(ui, &HandleOverlayShown));
    ui->OnHideFullScreenOverlay.Add(engine::Delegate<void()>(ui, &HandleOverlayHidden));
    if (ui->_closeCenterButton) {
        ui->_closeCenterButton->onClick().AddListener(
            engine::Delegate<void()>(ui, [] { Base::TBLogger::Log(TBMyCenter::ModuleKey, "My center closed."); }));
    }
    // The back key takes down the marketing popup first, and closes the center only while it shows.
    ui->OnAndroidBackButtonPressed.Add(engine::Delegate<void()>(ui, [] {
        // If a page closes in frame 100 and the center returns in that frame, shownFrame is 100
        // and the same key press is ignored here; a press in frame 101 closes the center.
        auto& state = State();
        if (state.marketingPopup && state.marketingPopup->IsOnScreen()) {
            state.marketingPopup->HidePopup();
        } else if (OverlayShowing() && state.shownFrame != engine::Time::frameCount()) {
            TBMyCenter::CloseMyCenter();
        }
    }));
}

}  // namespace

TBMyCenter::TBMyCenter() : TBBaseImmediateModuleProxy(ModuleKey) {}

bool TBMyCenter::EnableMarketingPopup() {
    auto& state = State();
    // Makes repeated calls harmless: the module record, the console command and other callers can
    // all ask, and one popup is made.
    if (state.marketingPopup) return true;
    auto popups = Base::TBBaseReflectionHelper::CreateNamedInstances<MarketingPopup::TBMyCenterMarketingPopup>();
    if (popups.empty()) {
        TBMyCenterLogger::LogError(ModuleKey, "No marketing popup is built in; the center runs without one.");
        return false;
    }
    // Only the first popup found is used. The instance is moved out, while its class name stays
    // behind for the log line below.
    state.marketingPopup = std::move(popups.front().instance);
    state.marketingPopup->Initialize();
    Base::TBLogger::Log(ModuleKey, "Initializing Promotional Popup: " + popups.front().className);
    return true;
}

// Becomes true with the first such event and stays so until the state is reset; unloading does not
// clear it.
bool TBMyCenter::AllDataReceived() { return State().allDataReceived; }

MarketingPopup::TBMyCenterMarketingPopup* TBMyCenter::MarketingPopupService() { return State().marketingPopup.get(); }

void TBMyCenter::RegisterTemplates() {
    TBMyCenterUI::RegisterTemplates();
    AboutUs::TBMyCenterAboutUsSubService::RegisterTemplate();
    TBMyCenterSupportSubService::RegisterTemplate();
    TBMyCenterPrivacyServicesSubService::RegisterTemplate();
}

void TBMyCenter::Initialize() {
    auto& state = State();
    // A second call must not make the sub-services again or subscribe the handlers twice; only the
    // base class's Initialize runs each time.
    if (!state.initialized) {
        state.initialized = true;
        if (auto* root = Base::TBBase::Current()) root->RuntimeCoreData().myCenterInformationData.apiVersion = APIVersion;
        state.aboutUs = std::make_unique<AboutUs::TBMyCenterAboutUsSubService>();
        state.support = std::make_unique<TBMyCenterSupportSubService>();
        state.privacyServices = std::make_unique<TBMyCenterPrivacyServicesSubService>();
        state.newsPage = std::make_unique<NewsPage::TBMyCenterNewsPage>();
        state.newsPage->OnUIToggled.Add(engine::Delegate<void()>(&ReportOnScreen));
        // The values are matched to the fields of Handlers by position. Several handlers take the
        // same parameters, HandlePrimary and HandleCustomSecondary for instance, so a change of
        // order in one place has to be made in the other too.
        state.handlers = std::make_unique<Handlers>(Handlers{&HandlePrimary, &HandleSecondary, &HandleCustomSecondary, &HandleRemoval,
                                                             &HandleServiceOpened, &HandleServiceClosed, &HandleBackendData,
                                                             [] { State().allDataReceived = true; }});
        Bus<OnMyCenterDataReceivedEvent>().Subscribe(state.handlers->data);
        Bus<OnAllDataReceivedEvent>().Subscribe(state.handlers->allData);
        // The flag is read just this once. If it is off now, the popup can still be made later
        // through the command below or a direct call to EnableMarketingPopup.
        if (auto* root = Base::TBBase::Current(); root && root->RuntimeCoreData().myCenterInformationData.marketingPopupEnabled) {
            EnableMarketingPopup();
        }
        Base::TBConsole::RegisterCommand("TBMyCenter.EnableMarketingPopup",
                                         "Makes the parents' center's marketing popup, as a module record enabling it does.",
                                         [](const std::vector<std::string>&) { EnableMarketingPopup(); });
        Bus<OnServiceOpened>().Subscribe(state.handlers->opened);
        Bus<OnServiceClosed>().Subscribe(state.handlers->closed);
        TBMyCenterLogger::Log(ModuleKey, "Initialized.");
    }
    TBBaseImmediateModuleProxy::Initialize();
}

void TBMyCenter::Launch() {
    // The center is loaded before the base class's launch step runs.
    LoadMyCenter();
    TBBaseImmediateModuleProxy::Launch();
}

void TBMyCenter::LoadMyCenter() {
    auto& state = State();
    if (!state.initialized || state.loaded) return;
    // Subscribed before anything is launched, so that entries sent by services during the load are
    // not missed.
    SubscribeLayout(true);
    state.buttonShowing = false;
    state.inBackground = false;
    // The screen's labels are localised from the module's texts once they have been read.
    Base::TBBaseLanguageManager::Instance().LoadModuleLanguage(ModuleKey);
    CreateScreen();
    state.newsPage->Launch();
    // Set before the sub-services launch, so one that asks about the center while launching finds
    // it loaded.
    state.loaded = true;
    state.aboutUs->Launch();
    state.support->Launch();
    state.privacyServices->Launch();
    // Comes last, when the screen has been created and the layout handlers are listening, so a
    // service can send its entry in direct answer to this event.
    Bus<OnAllServicesCanEnable>().Publish();
}

void TBMyCenter::UnloadMyCenter() {
    auto& state = State();
    if (!state.loaded) return;
    // Has to happen while loaded is still true, because TryToggleFullScreenOverlay refuses to hide
    // an unloaded center.
    if (OverlayShowing()) CloseMyCenter();
    // Cleared before the services are told below, so a service that closes its page in answer
    // cannot bring the center back. An open parents' lock is left alone; its callback clears
    // gateOpen and then finds the center unloaded.
    state.loaded = false;
    state.buttonShowing = false;
    state.inBackground = false;
    state.servicesOpenedFromCenter.clear();
    // Taken off before the event below, so removal requests sent in answer to it are not applied
    // to a screen that is about to go as a whole.
    SubscribeLayout(false);
    Bus<OnAllServicesDisabled>().Publish();
    // The news page object itself is kept, and LoadMyCenter launches it again.
    state.newsPage->Dispose();
    if (state.ui) state.ui->Dispose();
    state.ui.reset();
}

bool TBMyCenter::IsLoaded() { return State().loaded; }

bool TBMyCenter::IsModuleOnScreen() { return ModuleOnScreen(); }

bool TBMyCenter::IsModuleInTheBackground() { return State().inBackground; }

bool TBMyCenter::TryMoveModuleToScreen() {
    auto& state = State();
    if (!state.inBackground) return false;
    // When the center cannot be shown, inBackground stays true and the move can be tried again.
    if (!TryToggleFullScreenOverlay(true)) return false;
    state.inBackground = false;
    state.newsPage->ReturnToForeground();
    return true;
}

bool TBMyCenter::TryMoveModuleToBackground() {
    auto& state = State();
    if (state.inBackground || !OverlayShowing()) return false;
    // Marked first, so the off-screen report of the hide reads as "pushed behind", not "closed".
    state.inBackground = true;
    TryToggleFullScreenOverlay(false);
    state.newsPage->SendToBackground();
    return true;
}

// True means that the parents' lock was put up, not that the center is open. Nothing happens while
// the center is unloaded, already showing or waiting on the lock, or while the framework reports
// itself on screen.
bool TBMyCenter::TryOpenMyCenter() {
    auto& state = State();
    if (!state.loaded || OverlayShowing() || state.gateOpen || Base::TBBase::IsOnScreen()) return false;
    TBMyCenterAnalytics::SendMyCenterEntryTapEvent();
    // Set before the lock is shown. If the lock answered at once, setting it afterwards would undo
    // the clearing in HandleOnOpenGateClosed and block every later opening.
    state.gateOpen = true;
    Base::TBParentsLockManager::Show(Base::TBParentsLockManager::PassedCallback(HandleOnOpenGateClosed), OpenButtonAccessPoint);
    return true;
}

void TBMyCenter::CloseMyCenter() {
    if (TryToggleFullScreenOverlay(false)) Base::TBLogger::Log(ModuleKey, "My center closed.");
}

// Returns true only when the overlay really changed. HandleServiceOpened, HandleServiceClosed and
// the background moves build on that, so a request for the state it already has must stay false.
bool TBMyCenter::TryToggleFullScreenOverlay(bool shown) {
    auto& state = State();
    if (!state.loaded || !state.ui || state.ui->IsShowing() == shown) return false;
    if (shown) {
        state.ui->ShowFullScreenOverlay();
        ReportOnScreen();
        Bus<OnServicesCanLoad>().Publish();
    } else {
        state.ui->HideFullScreenOverlay();
        Bus<OnServicesCanUnload>().Publish();
    }
    return true;
}

engine::Event<bool>& TBMyCenter::OnFullScreenOverlayToggled() { return State().onFullScreenOverlayToggled; }

// These four act on the news page and the open button, not on the full-screen center, which
// TryOpenMyCenter and CloseMyCenter handle.
void TBMyCenter::ShowMyCenter() { ToggleOpenButton(true, true); }
void TBMyCenter::ShowMyCenterInstantly() { ToggleOpenButton(true, false); }
void TBMyCenter::HideMyCenter() { ToggleOpenButton(false, true); }
void TBMyCenter::HideMyCenterInstantly() { ToggleOpenButton(false, false); }
// Tells what was last asked for, not whether the animation has finished.
bool TBMyCenter::IsOpenButtonShowing() { return State().buttonShowing; }

// Null before loading, after unloading and when the screen could not be created.
TBMyCenterUI* TBMyCenter::UI() { return State().ui.get(); }

bool TBMyCenter::IsShowing() { return OverlayShowing(); }

// Empty until a first record has been parsed; each later good record replaces it, and unloading
// keeps it.
const std::optional<TBMyCenterData>& TBMyCenter::MyCenterData() { return State().data; }
// This and the service getters below return null before Initialize. The objects belong to the
// state and outlive an unload, so callers must not delete them.
const NewsPage::NewsPageDataManager* TBMyCenter::NewsData() { return State().newsPage ? &State().newsPage->Data() : nullptr; }
NewsPage::TBMyCenterNewsPage* TBMyCenter::NewsPageService() { return State().newsPage.get(); }
AboutUs::TBMyCenterAboutUsSubService* TBMyCenter::AboutUsService() { return State().aboutUs.get(); }
TBMyCenterSupportSubService* TBMyCenter::Support() { return State().support.get(); }
TBMyCenterPrivacyServicesSubService* TBMyCenter::PrivacyServices() { return State().privacyServices.get(); }

}  // namespace TB::MyCenter
