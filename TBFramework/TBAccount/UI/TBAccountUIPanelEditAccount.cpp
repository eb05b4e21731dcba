#include "TBFramework/TBAccount/UI/TBAccountUIPanelEditAccount.h"

#include <algorithm>

#include "TBFramework/TBAccount/Core/TBAccountManager.h"
#include "TBFramework/TBAccount/TBAccount.h"
#include "TBFramework/TBAccount/ThirdParty/TBAccountThirdPartyAccountServicesManager.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"

namespace TB::Account::UI {
namespace {

bool IsProvider(const std::string& id) { return id == "Huawei" || id == "Xiaomi"; }

}  // namespace

std::vector<std::string> TBAccountUIPanelEditAccount::EditAccountProviderButtons(const std::vector<std::string>& supported) {
    for (const auto& id : supported)
        if (IsProvider(id)) return {id};
    return {};
}

std::vector<std::string> TBAccountUIPanelEditAccount::SignInProviderButtons(const std::vector<std::string>& supported) {
    std::vector<std::string> shown;
    for (const auto& id : supported)
        if (IsProvider(id) && std::find(shown.begin(), shown.end(), id) == shown.end()) shown.push_back(id);
    return shown;
}

void TBAccountUIPanelEditAccount::HandleAttached() {
    auto* account = TBAccount::Instance();
    auto* manager = account ? account->UserAccountManager() : nullptr;
    const bool email = manager && manager->GetAccountType() == Core::Data::TBAccountData::LoginTypes::Email;
    const auto show = [this](const std::string& action, bool on) {
        if (auto* row = FindPart("Row" + action)) row->SetActive(on);
    };
    show("UpdatePassword", email);
    show("UpdateEmail", email);
    show("AccountBinding", false);
    show("AccountUnbinding", false);
    std::vector<std::string> providers;
    if (!email && account && account->ThirdPartyAccountServicesManagerManager())
        providers = EditAccountProviderButtons(account->ThirdPartyAccountServicesManagerManager()->SupportedServiceProviderIds());
    for (const char* id : {"Huawei", "Xiaomi"}) show(std::string("ThirdParty") + id, std::find(providers.begin(), providers.end(), id) != providers.end());
}

void TBAccountUIPanelEditAccount::HandleText(const std::string& name, const std::string& value) {
    if (name == "WeChatBinding") {
        if (auto* row = FindPart("RowAccountBinding")) row->SetActive(value != "bound");
        if (auto* row = FindPart("RowAccountUnbinding")) row->SetActive(value == "bound");
        return;
    }
    TBAccountModelPanel::HandleText(name, value);
}

void TBAccountUIPanelEditAccount::HandleButton(const std::string& action) {
    if (action.rfind("ThirdParty", 0) == 0) {
        RaiseAction("ThirdParty", {action.substr(10)});
        return;
    }
    TBAccountModelPanel::HandleButton(action);
}

}  // namespace TB::Account::UI
