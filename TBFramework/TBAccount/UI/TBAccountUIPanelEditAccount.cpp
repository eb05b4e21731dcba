#include "TBFramework/TBAccount/UI/TBAccountUIPanelEditAccount.h"

#include <algorithm>

#include "TBFramework/TBAccount/Core/TBAccountManager.h"
#include "TBFramework/TBAccount/TBAccount.h"
#include "TBFramework/TBAccount/ThirdParty/TBAccountThirdPartyAccountServicesManager.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"

namespace TB::Account::UI {
namespace {

using engine::ui::UINode;
using L = TBAccountPanelLayout;

bool IsProvider(const std::string& id) { return id == "Huawei" || id == "Xiaomi"; }

void Build(UINode& root, bool landscape) {
    UINode card = L::Card(root, landscape, landscape ? engine::Vector2(1200.0f, 940.0f) : engine::Vector2(940.0f, 1400.0f));
    UINode column = L::Column(card, 70.0f, 22.0f);
    L::Line(column, "Header", 56, 90.0f, "编辑账户");
    L::Line(column, "Account", 40, 60.0f);
    for (const auto& [action, label] : std::vector<std::pair<std::string, std::string>>{
             {"UpdatePassword", "修改密码"}, {"UpdateEmail", "修改邮箱"}, {"AccountBinding", "绑定微信"},
             {"AccountUnbinding", "解绑微信"}, {"ThirdPartyHuawei", "华为账号"}, {"ThirdPartyXiaomi", "小米账号"},
             {"DeleteAccount", "注销账户"}}) {
        UINode row = L::Row(column, "Row" + action, L::ButtonHeight, 0.0f);
        L::Button(row, action, label, 640.0f, action != "DeleteAccount");
    }
    L::CloseButton(card);
    L::ErrorBox(card);
}

}  // namespace

void TBAccountUIPanelEditAccount::RegisterTemplate() { L::RegisterTemplate<TBAccountUIPanelEditAccount>(&Build); }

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
