#pragma once

#include <string>
#include <vector>

#include "TBFramework/TBAccount/API/TBAccountUserData.h"
#include "TBFramework/TBAccount/UI/TBAccountModelPanel.h"
#include "engine/core/Fields.h"

namespace TB::Account::UI {

// Account maintenance: the masked login; for an e-mail account the password and e-mail changes;
// the deletion; the WeChat binding or unbinding while binding is on; the outside provider's
// binding for a phone account (Huawei or Xiaomi, by the device's supported providers).
class TBAccountUIPanelEditAccount : public TBAccountModelPanel {
public:
    static constexpr const char* ClassName = "TBAccountUIPanelEditAccount";

    // The provider button edit account shows: the first id that is exactly "Huawei" or "Xiaomi",
    // none without one (the mobile sign-in shows every match: SignInProviderButtons).
    static std::vector<std::string> EditAccountProviderButtons(const std::vector<std::string>& supported);
    static std::vector<std::string> SignInProviderButtons(const std::vector<std::string>& supported);
    // Whether the provider's button ("Huawei" or "Xiaomi") shows its unbind look: some bound
    // account's platform name is the id in any case.
    static bool ShowsUnbindLook(const std::vector<API::BoundPlatformData>& bound, const std::string& providerId);

protected:
    void HandleText(const std::string& name, const std::string& value) override;
    void HandleAttached() override;
    void HandleButton(const std::string& action) override;

    ENGINE_FIELDS(_landscapeUIComponet, _portraitUIComponet)
};

}  // namespace TB::Account::UI
