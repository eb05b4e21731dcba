/*
 * Puts the account's entry into the parents' center when three conditions meet: services are
 * enabled, a login type or the always-show setting is present, and no entry is loaded. These can
 * come true in any order, so the enabling event and the proxy both call TryLoadAccountService,
 * which checks them afresh each time. Disabling the services clears both flags, which lets the
 * next enabling build a new entry.
 */
#include "TBFramework/TBAccount/TBAccountService.h"

#include "TBFramework/TBAccount/Core/Data/TBAccountDataManager.h"
#include "TBFramework/TBAccount/Core/TBAccountLogger.h"
#include "TBFramework/TBAccount/TBAccount.h"
#include "TBFramework/TBAccount/UI/TBAccountMyCenterButton.h"
#include "TBFramework/TBBase/EventAggregator/TBBaseEventAggregator.h"
#include "TBFramework/TBBase/EventAggregator/TBBaseEvents.h"
#include "TBFramework/TBBase/RuntimeData/TBBaseRuntimeCoreData.h"
#include "TBFramework/TBBase/TBBase.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Resources.h"

namespace TB::Account {
namespace {

using namespace Base::EventAggregator;
using Core::TBAccountLogger;

bool HasLoginType() {
    auto* account = TBAccount::Instance();
    auto* data = account ? account->DataManager() : nullptr;
    // A missing module or data manager counts as no login type.
    return data && data->AccountFlowType() != Core::Data::TBAccountData::LoginTypes::None;
}

}  // namespace

TBAccountService::TBAccountService() {
    Bus<OnAllServicesCanEnable>().Subscribe(engine::Bind(this, &TBAccountService::HandleOnAllServicesCanEnable));
    Bus<OnAllServicesDisabled>().Subscribe(engine::Bind(this, &TBAccountService::HandleOnAllServicesDisabled));
    Bus<OnModuleScreenGrantedEvent>().Subscribe(engine::Bind(this, &TBAccountService::HandleOnModuleScreenGranted));
}

TBAccountService::~TBAccountService() {
    // A plain object on the bus: it must not be called once it is gone.
    Bus<OnAllServicesCanEnable>().Unsubscribe(engine::Bind(this, &TBAccountService::HandleOnAllServicesCanEnable));
    Bus<OnAllServicesDisabled>().Unsubscribe(engine::Bind(this, &TBAccountService::HandleOnAllServicesDisabled));
    Bus<OnModuleScreenGrantedEvent>().Unsubscribe(engine::Bind(this, &TBAccountService::HandleOnModuleScreenGranted));
}

void TBAccountService::HandleOnAllServicesCanEnable() {
    // Set before the attempt, which would otherwise return at its _canLoad check.
    _canLoad = true;
    TryLoadAccountService();
}

void TBAccountService::HandleOnAllServicesDisabled() {
    // The center destroys the entry with its screen.
    _canLoad = false;
    // Without this the next enabling would take the entry for loaded and build none.
    _isLoaded = false;
    TBAccountLogger::Log(ClassName, std::string(ServiceNameText) + " Account Service Unloaded");
}

void TBAccountService::HandleOnModuleScreenGranted(const std::string& moduleKey) {
    // The bus event carries the key of whichever module got the screen; other modules' keys are
    // dropped here.
    if (moduleKey != ServiceNameText) return;
    TBAccountLogger::Log(ClassName, std::string(ServiceNameText) + " OnModuleScreenGrantedEvent");
    OnModuleScreenGranted.Invoke();
}

void TBAccountService::TryLoadAccountService() {
    // The setting can stand in for a login type: with type None and the setting on, loading goes
    // ahead; with both absent it stops here.
    if (!HasLoginType() && !Base::TBBase::RuntimeCoreDataIfAny().accountInformationData.alwaysShowAccountEnabled) {
        TBAccountLogger::Log(ClassName, "No Account Flow For My Center Button");
        return;
    }
    // Repeated calls are harmless: a second call while the entry exists ends here, as does one
    // made before the center allows services.
    if (_isLoaded || !_canLoad) return;
    TBAccountLogger::Log(ClassName, std::string(ServiceNameText) + " Loading Account Service");
    const engine::Prefab* prefab = engine::Resources::LoadPrefab(AccountButtonPrefabPath);
    engine::GameObject* content = prefab ? prefab->Instantiate() : nullptr;
    auto* button = content ? content->GetComponent<UI::TBAccountMyCenterButton>() : nullptr;
    if (!button) {
        // The template was instantiated but lacks the button component, so the copy is destroyed
        // rather than left in the scene. _isLoaded stays false, and a later call tries again.
        if (content) engine::DestroyImmediate(content);
        TBAccountLogger::LogError(ClassName, std::string("No account entry at ") + AccountButtonPrefabPath +
                                                 " (a template with a TBAccountMyCenterButton); the parents' center lists no account.");
        return;
    }
    // Set before Initialize and Publish, so a call coming back in from either one cannot build a
    // second entry.
    _isLoaded = true;
    button->Initialize();
    engine::RectTransform::Ensure(content);
    // The tap callback is a static function and holds no pointer to this service.
    Bus<OnSecondaryServiceInitialized>().Publish(ServiceNameText, ServiceOrderValue, engine::Ref<engine::GameObject>(content),
                                                 &TBAccountService::OpenAccountFromMyCenter);
}

void TBAccountService::OpenAccountFromMyCenter() {
    if (auto* account = TBAccount::Instance()) account->OpenAccountModule(AccessPoint, false, false, false, false, false, false);
}

}  // namespace TB::Account
