/*
 * Decides which maintenance rows the account gets and how its provider buttons read.
 * HandleAttached sets the rows from the account type, the supported providers and the bound
 * platforms, and hides both WeChat rows. HandleText shows one of those two when the
 * "WeChatBinding" text comes, so that text has to be handled after attaching for its row to stay
 * visible. HandleButton folds the provider buttons into a single action.
 */
#include "TBFramework/TBAccount/UI/TBAccountUIPanelEditAccount.h"

#include <algorithm>
#include <cctype>

#include "TBFramework/TBAccount/Core/TBAccountManager.h"
#include "TBFramework/TBAccount/Core/TBAccountMessages.h"
#include "TBFramework/TBAccount/TBAccount.h"
#include "TBFramework/TBAccount/ThirdParty/TBAccountThirdPartyAccountServicesManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace TB::Account::UI {
namespace {

// The match is exact and case-sensitive, so "huawei" is not a provider here.
bool IsProvider(const std::string& id) { return id == "Huawei" || id == "Xiaomi"; }

std::string Lower(std::string text) {
    for (auto& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

}  // namespace

std::vector<std::string> TBAccountUIPanelEditAccount::EditAccountProviderButtons(const std::vector<std::string>& supported) {
    // The order of the list decides: {"Xiaomi", "Huawei"} gives just {"Xiaomi"}.
    for (const auto& id : supported)
        if (IsProvider(id)) return {id};
    return {};
}

std::vector<std::string> TBAccountUIPanelEditAccount::SignInProviderButtons(const std::vector<std::string>& supported) {
    std::vector<std::string> shown;
    // Keeps the order of first appearance and drops repeats: {"Xiaomi", "Huawei", "Xiaomi"} gives
    // {"Xiaomi", "Huawei"}.
    for (const auto& id : supported)
        if (IsProvider(id) && std::find(shown.begin(), shown.end(), id) == shown.end()) shown.push_back(id);
    return shown;
}

bool TBAccountUIPanelEditAccount::ShowsUnbindLook(const std::vector<API::BoundPlatformData>& bound, const std::string& providerId) {
    const std::string id = Lower(providerId);
    // Both sides are lowered, so a bound "HUAWEI" matches the id "Huawei". An empty list gives
    // false, the bind look.
    return std::any_of(bound.begin(), bound.end(), [&](const API::BoundPlatformData& p) { return Lower(p.platformName) == id; });
}

void TBAccountUIPanelEditAccount::HandleAttached() {
    auto* account = TBAccount::Instance();
    auto* manager = account ? account->UserAccountManager() : nullptr;
    // Without an account or a manager this is false, so the three e-mail rows are hidden and no
    // platform counts as bound.
    const bool email = manager && manager->GetAccountType() == Core::Data::TBAccountData::LoginTypes::Email;
    // Rows are found by the action's name with "Row" in front; a layout without that row is
    // skipped.
    const auto show = [this](const std::string& action, bool on) {
        if (auto* row = FindPart("Row" + action)) row->SetActive(on);
    };
    show("UpdatePassword", email);
    show("UpdateEmail", email);
    // Only an e-mail account is deleted from here (with its password).
    show("DeleteAccount", email);
    show("AccountBinding", false);
    show("AccountUnbinding", false);
    std::vector<std::string> providers;
    if (!email && account && account->ThirdPartyAccountServicesManagerManager())
        providers = EditAccountProviderButtons(account->ThirdPartyAccountServicesManagerManager()->SupportedServiceProviderIds());
    // The list holds at most one id, so at most one provider row is shown. For an e-mail account
    // it stays empty and both rows are hidden, which also clears what an earlier attach had shown.
    for (const char* id : {"Huawei", "Xiaomi"}) show(std::string("ThirdParty") + id, std::find(providers.begin(), providers.end(), id) != providers.end());
    // Each provider's button shows whether a tap binds or unbinds (the step decides by the account).
    const auto bound = manager ? manager->AccountUserData().data.boundPlatformDatas : std::vector<API::BoundPlatformData>{};
    for (const char* id : {"Huawei", "Xiaomi"}) {
        auto* button = FindButton(std::string("ThirdParty") + id);
        auto* label = button ? button->transform()->Find("Text") : nullptr;
        if (!label) continue;
        // The sentence, such as "Unbind Huawei account", is what gets looked up for localisation,
        // so changing its wording here changes the lookup too.
        const std::string look = std::string(ShowsUnbindLook(bound, id) ? "Unbind " : "Bind ") + id + " account";
        label->GetComponent<engine::ui::Text>()->SetText(Core::TBAccountMessages::GetCustomMessageLocalization(look, false));
    }
}

void TBAccountUIPanelEditAccount::HandleText(const std::string& name, const std::string& value) {
    if (name == "WeChatBinding") {
        // Exactly "bound" shows the unbinding row; every other value, even an empty one, shows the
        // binding row. One of the two is always on after this.
        if (auto* row = FindPart("RowAccountBinding")) row->SetActive(value != "bound");
        if (auto* row = FindPart("RowAccountUnbinding")) row->SetActive(value == "bound");
        return;
    }
    TBAccountModelPanel::HandleText(name, value);
}

void TBAccountUIPanelEditAccount::HandleButton(const std::string& action) {
    // The test is for a prefix, and substr(10) cuts off the ten letters of "ThirdParty":
    // "ThirdPartyHuawei" is raised as "ThirdParty" with the argument "Huawei".
    if (action.rfind("ThirdParty", 0) == 0) {
        RaiseAction("ThirdParty", {action.substr(10)});
        return;
    }
    TBAccountModelPanel::HandleButton(action);
}

}  // namespace TB::Account::UI
