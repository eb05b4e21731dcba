/*
 * Routes permission questions and requests to a platform helper and publishes the answers through
 * two events shared by all handlers. Initialize has to run before a request: it makes the handler
 * the current one, creates the helper and connects the helper's events to the shared ones. The
 * static calls by type string go through Current, which starts a handler itself when none is
 * current. A request goes either straight to the helper or first through a rationale popup, where
 * a refusal raises the denied event directly. The events, the current handler and the waiting
 * answers live in one static state.
 */
#include "TBFramework/TBPermissions/TBPermissionHandler.h"

#include <algorithm>
#include <memory>

#include "TBFramework/TBBase/EventAggregator/TBBaseEventAggregator.h"
#include "TBFramework/TBBase/EventAggregator/TBBaseEvents.h"
#include "TBFramework/TBBase/GenericPopup/TBGenericPopupConfiguration.h"
#include "TBFramework/TBBase/GenericPopup/TBGenericPopupManager.h"
#include "TBFramework/TBBase/Language/TBBaseLanguageManager.h"
#include "TBFramework/TBBase/Native/TBNativePopup.h"
#include "TBFramework/TBBase/RuntimeData/TBBaseRuntimeCoreData.h"
#include "TBFramework/TBBase/TBBase.h"
#include "TBFramework/TBPermissions/TBPermissionHelperAndroid.h"
#include "TBFramework/TBPermissions/TBPermissionHelperEditor.h"
#include "engine/core/Application.h"
#include "engine/core/StaticState.h"

namespace TB::Permissions {
namespace {

// A request made with an `answer` function, waiting for either event. It keeps both handlers so
// that whichever one fires can unsubscribe the pair.
struct PendingAnswer {
    engine::Event<std::string>::Handler granted;
    engine::Event<std::string>::Handler denied;
    std::function<void(bool)> answer;
};

// The events live here and not in a handler, so subscriptions outlast a handler that is replaced
// or destroyed.
struct HandlerState {
    engine::Event<std::string> authorized;
    engine::Event<std::string> denied;
    TBPermissionHandler* instance = nullptr;
    std::unique_ptr<TBPermissionHandler> standalone;  // started at first use where the framework did not
    std::vector<std::shared_ptr<PendingAnswer>> pending;
};

HandlerState& State() {
    static HandlerState state;
    static const engine::StaticStateReset reset("TB::Permissions::TBPermissionHandler", [] {
        // Destroyed first, while the rest of the state is still whole, because the handler's
        // destructor reads `instance` through State(). The assignment then drops the events and
        // the waiting answers.
        state.standalone.reset();
        state = {};
    });
    return state;
}

// The default case tells the editor from a desktop run; the desktop helper answers each request
// with an authorization at once.
std::unique_ptr<ITBPermissionHelper> MakeHelper() {
    switch (engine::Application::platform()) {
        case engine::RuntimePlatform::Android:
            return std::make_unique<TBPermissionHelperAndroid>();
        case engine::RuntimePlatform::IPhonePlayer:
            return std::make_unique<TBPermissionHelperIOS>();
        default:
            if (engine::Application::isEditor()) return std::make_unique<TBPermissionHelperEditor>();
            return std::make_unique<TBPermissionHelperDesktop>();
    }
}

}  // namespace

const std::vector<std::string>& TBPermissionHandler::AndroidSensitivePermissions() {
    static const std::vector<std::string> types = {"CAMERA", "RECORD_AUDIO", "WRITE_EXTERNAL_STORAGE", "READ_EXTERNAL_STORAGE",
                                                   "ACCESS_FINE_LOCATION", "ACCESS_COARSE_LOCATION", "WRITE_SETTINGS"};
    return types;
}

TBPermissionHandler::TBPermissionHandler() = default;

TBPermissionHandler::~TBPermissionHandler() {
    // Cleared only while it still points here: a handler initialised later has taken the place and
    // must stay the current one.
    if (State().instance == this) State().instance = nullptr;
}

TBPermissionHandler* TBPermissionHandler::Instance() { return State().instance; }

TBPermissionHandler& TBPermissionHandler::Current() {
    auto& state = State();
    if (state.instance) return *state.instance;
    state.standalone = std::make_unique<TBPermissionHandler>();
    // Initialize sets `instance`, so the next call returns at the check above instead of making
    // another handler.
    state.standalone->Initialize();
    return *state.standalone;
}

void TBPermissionHandler::Initialize() {
    State().instance = this;
    _permissionHelper = MakeHelper();
    // The helper is owned by this handler, so its events do not outlast the captured `this`.
    _permissionHelper->OnAuthorized.Add([this](const std::string& type) { HandleAuthorized(type); });
    _permissionHelper->OnDenied.Add([this](const std::string& type) { HandleDenied(type); });
    _isInitialized = true;
    // The initialised event is published from the language callback, so its listeners hear of the
    // module only after that load has reported back. The helper is usable before then, as the flag
    // is already set.
    Base::TBBaseLanguageManager::Instance().LoadModuleLanguage(ModuleKey, [] {
        Base::EventAggregator::TBBaseEventAggregator::GetEvent<Base::EventAggregator::OnModuleInitializedEvent>().Publish(
            ModuleKey);
    });
}

void TBPermissionHandler::Launch() {
    Base::EventAggregator::TBBaseEventAggregator::GetEvent<Base::EventAggregator::OnModuleLaunchedEvent>().Publish(ModuleKey);
}

bool TBPermissionHandler::HasPermission(const TBPermissionData& data) {
    // Without a helper, that is before Initialize, the answer is false.
    return _permissionHelper && _permissionHelper->HasPermission(data);
}

bool TBPermissionHandler::CanRequestPermission(const TBPermissionData& data) {
    return _permissionHelper && _permissionHelper->CanRequestPermission(data);
}

void TBPermissionHandler::RequestPermission(const TBPermissionRequestData& request) {
    if (!_isInitialized || !request.permissionData) return;
    // The shared copy keeps the data alive until the popup is answered, even when the caller's
    // request object is gone by then; `type` refers into it.
    const auto data = request.permissionData;
    const std::string& type = data->permissionType;
    // With IfRequired, "CAMERA" shows the popup on the Android China market and goes straight to
    // the helper elsewhere. Always shows it on any platform, Never on none.
    const bool rationale = request.showRationale == ShowRationaleType::Always ||
                           (request.showRationale == ShowRationaleType::IfRequired && ShouldShowRationale(type));
    if (!rationale) {
        _permissionHelper->RequestPermission(*data);
        return;
    }
    ShowRationale(request.rationale, request.nativePopup, [data](bool agreed) {
        // The handler that showed the rationale may have gone by the time it is answered.
        auto* handler = Instance();
        // A refusal goes to the shared event, so it reaches subscribers even when no handler is
        // left.
        if (!agreed) {
            OnPermissionRequestDenied().Invoke(data->permissionType);
        } else if (handler && handler->_permissionHelper) {
            handler->_permissionHelper->RequestPermission(*data);
        }
    });
}

void TBPermissionHandler::ShowRationale(const std::string& text, bool nativePopup, std::function<void(bool)> callback) {
    if (nativePopup) {
        Base::Utilities::TBNativePopup::DisplayDialog("", text, TBPermissionDefaultRationale::GetLocalizedAccept(),
                                                      TBPermissionDefaultRationale::GetLocalizedDecline(), std::move(callback));
        return;
    }
    Base::GenericPopup::TBGenericPopupConfiguration configuration(
        text, TBPermissionDefaultRationale::GetLocalizedAccept(), TBPermissionDefaultRationale::GetLocalizedDecline(),
        Base::GenericPopup::HeaderIcons::Tobrik_PointAt, "", true, false);
    Base::GenericPopup::TBGenericPopupManager::ShowPopup(configuration, std::move(callback));
}

void TBPermissionHandler::ShowSettingsPopup(const std::string& type, std::function<void(bool)> callback, bool nativePopup) {
    ShowRationale(TBPermissionDefaultRationale::GetLocalizedSettingsRedirect(type), nativePopup,
                  [callback = std::move(callback)](bool openSettings) {
                      if (openSettings) ShowAppSettings();
                      if (callback) callback(openSettings);
                  });
}

void TBPermissionHandler::ShowAppSettings() {
    if (auto* helper = Current()._permissionHelper.get()) helper->ShowAppSettings();
}

bool TBPermissionHandler::IsSensitivePermission(const std::string& type) {
    const auto& types = AndroidSensitivePermissions();
    return std::find(types.begin(), types.end(), type) != types.end();
}

bool TBPermissionHandler::IsAndroidChinaMarket() {
    if (engine::Application::platform() != engine::RuntimePlatform::Android) return false;
    // Either sign is enough: the China region with another language, or another region with
    // Chinese as the current language.
    return Base::TBBase::RuntimeCoreDataIfAny().gameInformationData.region == Base::TBBaseRegion::China ||
           Base::TBBaseLanguageManager::Instance().IsCurrentLanguageChinese();
}

bool TBPermissionHandler::ShouldShowRationale(const std::string& type) {
    return IsSensitivePermission(type) && IsAndroidChinaMarket();
}

void TBPermissionHandler::HandleAuthorized(const std::string& type) { OnPermissionRequestAuthorized().Invoke(type); }
void TBPermissionHandler::HandleDenied(const std::string& type) { OnPermissionRequestDenied().Invoke(type); }

engine::Event<std::string>& TBPermissionHandler::OnPermissionRequestAuthorized() { return State().authorized; }
engine::Event<std::string>& TBPermissionHandler::OnPermissionRequestDenied() { return State().denied; }

bool TBPermissionHandler::HasPermission(const std::string& type) { return Current().HasPermission(TBPermissionData(type)); }

bool TBPermissionHandler::CanRequestPermission(const std::string& type) {
    return Current().CanRequestPermission(TBPermissionData(type));
}

void TBPermissionHandler::RequestPermission(const std::string& type) { Current().RequestPermission(MakeRequestData(type)); }

// Subscribes a pair of one-shot handlers to the shared events, then makes the ordinary request. An
// answer is matched by type alone, so one caused by another caller's request for "CAMERA" also
// ends a wait for "CAMERA".
void TBPermissionHandler::RequestPermission(const std::string& type, std::function<void(bool)> answer) {
    // The waiting request is owned by the handler's state, not by its own handlers, so one that
    // is never answered is no cycle.
    auto pending = std::make_shared<PendingAnswer>();
    const std::weak_ptr<PendingAnswer> weak = pending;
    const auto handler = [type, weak](bool granted) {
        return engine::Event<std::string>::Handler([type, weak, granted](const std::string& answered) {
            // The lock gives null once the entry has been answered or the state was reset, and the
            // handler then does nothing. When it succeeds, it also keeps the entry alive past the
            // erase below.
            const auto waiting = weak.lock();
            if (!waiting || answered != type) return;
            OnPermissionRequestAuthorized().Remove(waiting->granted);
            OnPermissionRequestDenied().Remove(waiting->denied);
            std::erase(State().pending, waiting);
            // Called last, with the entry already unsubscribed and erased, so an answer that makes
            // a new request does not meet this one still waiting.
            if (waiting->answer) waiting->answer(granted);
        });
    };
    pending->answer = std::move(answer);
    pending->granted = handler(true);
    pending->denied = handler(false);
    OnPermissionRequestAuthorized().Add(pending->granted);
    OnPermissionRequestDenied().Add(pending->denied);
    State().pending.push_back(std::move(pending));
    // Asked only after subscribing and storing the entry, because the desktop helper answers
    // within this call; asking earlier would lose that answer.
    RequestPermission(type);
}

}  // namespace TB::Permissions
