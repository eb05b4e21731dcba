/*
 * Puts a diagnostics entry into the parents' center and leads its tap through a chain of consent
 * popups. The constructor ties LoadMyCenterButton() to the event for enabling services; that
 * method creates the content and publishes it with a callback to ShowServiceOverlay(). From there
 * Ask() opens the next question when the one before is accepted, and EnableService() runs after
 * the third.
 */
#include "TBFramework/diagnostics/TBDiagnosticService.h"

#include <functional>

#include "TBFramework/TBBase/EventAggregator/TBBaseEventAggregator.h"
#include "TBFramework/TBBase/EventAggregator/TBBaseEvents.h"
#include "TBFramework/TBBase/GenericPopup/TBGenericPopupManager.h"
#include "TBFramework/TBMyCenter/TBMyCenter.h"
#include "TBFramework/TBMyCenter/TBMyCenterServiceContent.h"
#include "TBFramework/diagnostics/TBDiagnostics.h"
#include "TBFramework/diagnostics/TBDiagnosticsLocalization.h"
#include "TBFramework/diagnostics/TBDiagnosticsProxy.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/core/Resources.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIBuilder.h"

namespace TB::Diagnostics {
namespace {

using namespace Base::EventAggregator;
using Base::GenericPopup::HeaderIcons;
using Base::GenericPopup::TBGenericPopupConfiguration;
using Base::GenericPopup::TBGenericPopupManager;
using L = TBDiagnosticsLocalization;

void ProxyOffScreen() {
    if (auto* proxy = TBDiagnosticsProxy::Instance()) proxy->SetProxyOffScreen();
}

// One consent question: the right button goes on, the left one (or the back key) stops.
void Ask(const std::string& message, const std::string& goOn, std::function<void()> next) {
    // The next step is moved into the callback, so it lives on after Ask() has returned and the
    // answer comes later.
    TBGenericPopupManager::ShowPopup(TBGenericPopupConfiguration(message, goOn, L::GetCancelMessage(), HeaderIcons::Tobrik_PointAt, "", true, false),
                                     TBGenericPopupManager::CloseCallback([next = std::move(next)](bool accepted) {
                                         if (accepted) {
                                             next();
                                         } else {
                                             // Refusing any question takes the proxy off screen
                                             // again; accepting leaves it in place for the next
                                             // step.
                                             ProxyOffScreen();
                                         }
                                     }));
}

void EnableService() {
    TBDiagnostics::StartDiagnoseAtRestart();
    MyCenter::TBMyCenter::CloseMyCenter();
}

}  // namespace

TBDiagnosticService::TBDiagnosticService() {
    // Outside play nothing is subscribed, and _subscribed stays false so that the destructor
    // leaves the event alone.
    if (!engine::Application::isPlaying()) return;
    _subscribed = true;
    TBBaseEventAggregator::GetEvent<OnAllServicesCanEnable>().Subscribe(engine::Bind(this, &TBDiagnosticService::LoadMyCenterButton));
    // A center that is already loaded may have sent its event before this object subscribed, so
    // the entry is announced directly.
    if (MyCenter::TBMyCenter::IsLoaded()) LoadMyCenterButton();
}

TBDiagnosticService::~TBDiagnosticService() {
    // Names the same object and method as the subscription, so the event keeps no binding to a
    // destroyed service.
    if (_subscribed) TBBaseEventAggregator::GetEvent<OnAllServicesCanEnable>().Unsubscribe(engine::Bind(this, &TBDiagnosticService::LoadMyCenterButton));
}

// LoadMyCenterButton() loads the prefab by this same ContentName, so both must keep using the one
// constant.
void TBDiagnosticService::RegisterTemplate() { MyCenter::TBMyCenterServiceContent::Register(ContentName, "Diagnose"); }

void TBDiagnosticService::LoadMyCenterButton() {
    const engine::Prefab* prefab = engine::Resources::LoadPrefab(ContentName);
    engine::GameObject* content = prefab ? prefab->Instantiate() : nullptr;
    // Without a prefab or an instance, no entry is announced and nothing is logged here.
    if (!content) return;
    // The callback holds a bare this, so the service must outlive any entry that can still call
    // it.
    TBBaseEventAggregator::GetEvent<OnSecondaryServiceInitialized>().Publish(ServiceName(), ServiceOrder(), engine::Ref<engine::GameObject>(content),
                                                                           [this] { ShowServiceOverlay(); });
}

void TBDiagnosticService::ShowServiceOverlay() {
    if (auto* proxy = TBDiagnosticsProxy::Instance()) proxy->SetProxyOnScreen();
    // The nested steps capture nothing, so once the first popup is open the chain no longer
    // depends on this object.
    Ask(L::GetWarningMessage1(), L::GetContinueMessage(), [] {
        Ask(L::GetWarningMessage2(), L::GetContinueMessage(), [] { Ask(L::GetWarningMessage3(), L::GetEnableAndRestartMessage(), &EnableService); });
    });
}

}  // namespace TB::Diagnostics
