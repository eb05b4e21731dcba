#include "TBFramework/TBAccount/TBAccountBindingManager.h"

#include <memory>

#include "TBFramework/TBAccount/TBAccount.h"
#include "TBFramework/TBBase/EventAggregator/TBBaseEventAggregator.h"
#include "TBFramework/TBBase/EventAggregator/TBBaseEvents.h"
#include "TBFramework/TBBase/TBLogger.h"
#include "engine/core/StaticState.h"

namespace TB::Account {
namespace {

using Base::EventAggregator::TBBaseEventAggregator;
namespace Events = Base::EventAggregator;

// Never destroyed at exit: its destructor unsubscribes from the event aggregator, whose own
// statics may already be gone by then. Resets between runs still destroy it.
std::unique_ptr<TBAccountBindingManager>& Holder() {
    static auto* instance = new std::unique_ptr<TBAccountBindingManager>();
    static const engine::StaticStateReset reset("TB::Account::TBAccountBindingManager", [] { instance->reset(); });
    return *instance;
}

}  // namespace

TBAccountBindingManager& TBAccountBindingManager::Instance() {
    auto& holder = Holder();
    if (!holder) holder = std::make_unique<TBAccountBindingManager>();
    return *holder;
}

TBAccountBindingManager* TBAccountBindingManager::Current() { return Holder().get(); }

TBAccountBindingManager::TBAccountBindingManager() {
    TBBaseEventAggregator::GetEvent<Events::OnAccountBindingComplete>().Subscribe(
        engine::Bind(this, &TBAccountBindingManager::HandleBindingComplete));
    TBBaseEventAggregator::GetEvent<Events::OnAccountBindingCanceled>().Subscribe(
        engine::Bind(this, &TBAccountBindingManager::HandleBindingCanceled));
}

TBAccountBindingManager::~TBAccountBindingManager() {
    TBBaseEventAggregator::GetEvent<Events::OnAccountBindingComplete>().Unsubscribe(
        engine::Bind(this, &TBAccountBindingManager::HandleBindingComplete));
    TBBaseEventAggregator::GetEvent<Events::OnAccountBindingCanceled>().Unsubscribe(
        engine::Bind(this, &TBAccountBindingManager::HandleBindingCanceled));
}

bool TBAccountBindingManager::OpenBinding(const std::string& sdkKey) {
    auto* account = TBAccount::Instance();
    if (!account || !account->AccountManager().IsLoggedIn()) {
        Base::TBLogger::Log(engine::LogType::Warning, ClassName, "No logged-in account to bind to " + sdkKey + ".");
        return false;
    }
    Base::TBLogger::Log(engine::LogType::Log, ClassName, "Request binding with " + sdkKey + ".");
    // The token stays off the bus: the social module asks the account facade for it.
    TBBaseEventAggregator::GetEvent<Events::OnAccountBindingRequested>().Publish(sdkKey);
    return true;
}

void TBAccountBindingManager::OpenSocialApp() {
    Base::TBLogger::Log(engine::LogType::Log, ClassName, std::string("Open social app ") + WeChatSDKKey + ".");
    TBBaseEventAggregator::GetEvent<Events::OnAccountOpenSocialAppRequested>().Publish(WeChatSDKKey);
}

void TBAccountBindingManager::HandleBindingComplete(const std::string& sdkKey, bool success, const std::string& message) {
    if (success) {
        if (auto* account = TBAccount::Instance()) account->AccountManager().SetBindPlatform(sdkKey, false);
    }
    Base::TBLogger::Log(engine::LogType::Log, ClassName,
                        "Binding with " + sdkKey + (success ? " succeeded." : " failed: " + message));
    OnAccountBindingRequestComplete.Invoke(success, message);
}

void TBAccountBindingManager::HandleBindingCanceled(const std::string& sdkKey) {
    Base::TBLogger::Log(engine::LogType::Log, ClassName, "Binding with " + sdkKey + " cancelled.");
    OnAccountBindingCanceled.Invoke();
}

}  // namespace TB::Account
