#include "TBFramework/TBAccount/UI/Panels/TBAccountPanelViews.h"

#include "TBFramework/TBAccount/UI/Panels/TBAccountUIPanelMobileSignIn.h"

namespace TB::Account::UI {

void TBAccountPanelViews::Register() {
    TBAccountStandInPanel::RegisterView(TBAccountUIPanelMobileAuthentication::ClassName, [] { return MakeMobileAuthenticationView(false); });
    TBAccountStandInPanel::RegisterView(TBAccountUIPanelMobileAuthenticationMicro::ClassName, [] { return MakeMobileAuthenticationView(true); });
}

}  // namespace TB::Account::UI
