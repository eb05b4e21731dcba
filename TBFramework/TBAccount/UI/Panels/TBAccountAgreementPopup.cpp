/*
 * Puts a yes-or-no question on the account UI manager's generic popup and passes the choice to a
 * callback that runs at most once.
 */
#include "TBFramework/TBAccount/UI/Panels/TBAccountAgreementPopup.h"

#include <memory>

#include "TBFramework/TBAccount/TBAccount.h"
#include "TBFramework/TBAccount/UI/TBAccountUIGenericPopup.h"
#include "TBFramework/TBAccount/UI/TBAccountUIManager.h"

namespace TB::Account::UI {

bool ShowAgreementPopup(const std::string& info, std::function<void(bool agreed)> answered) {
    auto* account = TBAccount::Instance();
    auto* manager = account ? account->UIManager() : nullptr;
    auto* popup = manager ? manager->GetPanel<TBAccountUIGenericPopup>() : nullptr;
    if (!popup) return false;
    // Both buttons hold a copy of `answer`, so the callback sits behind one shared pointer:
    // emptying it through one copy disarms the other.
    auto once = std::make_shared<std::function<void(bool)>>(std::move(answered));
    auto answer = [once](bool agreed) {
        if (!*once) return;
        // Moved out and cleared before the call, so a second answer arriving from inside `agreed`
        // finds it empty.
        auto call = std::move(*once);
        *once = nullptr;
        call(agreed);
    };
    TBAccountUIGenericPopupConfig config;
    config.Message = info;
    config.ButtonOne = TBAccountUIGenericPopupButtonConfig{"取消", [answer] { answer(false); }, true, true};
    config.ButtonTwo = TBAccountUIGenericPopupButtonConfig{"同意", [answer] { answer(true); }, true};
    popup->SetGenericPopupConfig(&config);
    popup->Open();
    return true;
}

}  // namespace TB::Account::UI
