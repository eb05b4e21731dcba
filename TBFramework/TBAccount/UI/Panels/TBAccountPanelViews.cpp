#include "TBFramework/TBAccount/UI/Panels/TBAccountPanelViews.h"

#include <functional>
#include <memory>
#include <string>

#include "TBFramework/TBAccount/UI/Panels/TBAccountUIPanelEmail.h"
#include "TBFramework/TBAccount/UI/Panels/TBAccountUIPanelMobileSignIn.h"
#include "TBFramework/TBAccount/UI/Panels/TBAccountUIPanelOneClickLogin.h"
#include "TBFramework/TBAccount/UI/Panels/TBAccountUIPanelValidateCode.h"
#include "TBFramework/TBAccount/UI/Panels/TBAccountUIPanelWelcome.h"
#include "TBFramework/TBAccount/UI/TBAccountModelPanel.h"

namespace TB::Account::UI {
namespace {

// Opens the view on the panel and keeps it for as long as the panel is open: what the step
// shows reaches it, and the panel's closing closes it.
TBAccountPanelViews::Make Attach(std::function<std::shared_ptr<TBAccountPanelView>()> make) {
    // The factory is moved into the returned function, which can thus run many times and makes a
    // fresh view each time.
    return [make = std::move(make)](const std::shared_ptr<TBAccountStandInPanel>& panel, TBAccountUIManager&) {
        auto view = make();
        // A view that fails to open is dropped here with nothing subscribed. Since subscribing
        // follows Open, a view must read from the handle itself whatever was set earlier, as the
        // wiring does with the ToSAccepted flag.
        if (!view || !view->Open(*panel)) return;
        using S = std::string;
        // Each delegate holds the view by shared pointer, which keeps it alive with the panel's
        // events. TBAccountPanelViewOf points back only weakly, so the two do not keep each other
        // alive.
        panel->OnTextSet.Add(engine::Delegate<void(S, S)>([view](S name, S value) { view->Text(name, value); }));
        panel->OnErrorShown.Add(engine::Delegate<void(S, S)>([view](S message, S code) { view->Error(message, code); }));
        panel->OnFlagSet.Add(engine::Delegate<void(S, bool)>([view](S name, bool on) { view->Flag(name, on); }));
        panel->OnClosed.Add(engine::Delegate<void()>([view] { view->Close(); }));
    };
}

}  // namespace

void TBAccountSignInPanelViews::Register() {
    // Factories that take an argument are wrapped in a lambda, because Attach expects a function
    // without parameters.
    TBAccountPanelViews::Register(TBAccountUIPanelMobileAuthentication::ClassName, Attach([] { return MakeMobileAuthenticationView(false); }));
    TBAccountPanelViews::Register(TBAccountUIPanelMobileAuthenticationMicro::ClassName,
                                  Attach([] { return MakeMobileAuthenticationView(true); }));
    TBAccountPanelViews::Register(TBAccountUIPanelMobileThirdPartyLoginBind::ClassName, Attach(&MakeMobileThirdPartyLoginBindView));
    TBAccountPanelViews::Register(TBAccountUIPanelMobileSignInOversea::ClassName, Attach(&MakeMobileSignInOverseaView));
    TBAccountPanelViews::Register(TBAccountUIPanelValidateMobileNumberCode::ClassName, Attach(&MakeValidateMobileNumberCodeView));
    TBAccountPanelViews::Register(TBAccountUIPanelValidateThirdPartyBindCode::ClassName, Attach(&MakeValidateThirdPartyBindCodeView));
    TBAccountPanelViews::Register(TBAccountUIPanelOneClickLogin::ClassName, Attach([] { return MakeOneClickLoginView(false); }));
    TBAccountPanelViews::Register(TBAccountUIPanelOneClickLoginMicro::ClassName, Attach([] { return MakeOneClickLoginView(true); }));
    TBAccountPanelViews::Register(TBAccountUIPanelSignInEmail::ClassName, Attach(&MakeSignInEmailView));
    TBAccountPanelViews::Register(TBAccountUIPanelSignUpEmail::ClassName, Attach(&MakeSignUpEmailView));
    TBAccountPanelViews::Register(TBAccountUIPanelWelcome::ClassName, Attach(&MakeWelcomeView));
}

void TBAccountSignInPanelViews::RegisterTemplates() {
    RegisterMobileSignInTemplates();
    RegisterValidationCodeTemplates();
    RegisterOneClickLoginTemplates();
    RegisterEmailTemplates();
    RegisterWelcomeTemplate();
}

}  // namespace TB::Account::UI
