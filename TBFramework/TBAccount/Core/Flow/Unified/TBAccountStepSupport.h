#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "TBFramework/TBAccount/Core/Data/TBAccountData.h"
#include "TBFramework/TBAccount/UI/TBAccountStandInPanel.h"
#include "TBFramework/TBAnalytics/TBAnalyticsValue.h"
#include "engine/core/Event.h"

namespace TB::Account {
class TBAccount;
}
namespace TB::Account::Core {
class TBAccountManager;
}

namespace TB::Account::Core::Flow::Unified {

// What every account step needs of the module: its managers, the loading popup under the step's
// access point, texts, analytics and the link to a page. Main thread only.
struct TBAccountStepSupport {
    static TBAccount* Account();
    // The account service's login; null while the module is not part of the run.
    static TBAccountManager* Manager();
    static const Data::TBAccountData& Config();
    static Data::TBAccountData::LoginTypes FlowType();

    static std::string Localized(const std::string& message);
    static std::string AccB(int code);

    static void ShowLoading(const std::string& accessPoint, float delay = 0.0f);
    static void CloseLoading(const std::string& accessPoint);

    static void SensorsData(const std::string& eventName, const TB::Analytics::TBAnalyticsParameters& parameters = {});
    static void EngineAnalytics(const std::string& eventName, const TB::Analytics::TBAnalyticsParameters& parameters = {});
    // "Account_ErrorMessageSeen" with the error-code text as "ErrorID".
    static void ErrorSeen(const std::string& codeText);
    static void OpenUrl(const std::string& url);

    // The binding manager asks the social module whether the account is bound now.
    static void RequestBindingStatus();
    // The platform name and binding data of the latest outside sign-in (empty when none).
    static std::string LatestPlatformName();
    static std::string LatestBindingData();
    // Codes and logins go to the account backend, not the phone-login SDK: the SDK is off, or it is
    // only simulated on this platform.
    static bool UsesBackendPath();

    // The argument at `index` of a panel's answer, empty when it has fewer.
    static std::string Arg(const UI::TBAccountStandInPanel::Args& args, size_t index) {
        return index < args.size() ? args[index] : std::string();
    }
    // "Account_Login_SignUp_PhoneInput": a code request's outcome (the English message of a failure),
    // with the layout when there is one.
    static void PhoneInputRecord(bool success, const std::string& message, const std::string& layout);
    // Subscribes the step to a typed event of its own panel; CloseAndDrop takes it off.
    template <class... A, class F>
    static void On(engine::Event<A...>& event, F&& handler) {
        event.Add(engine::Delegate<void(A...)>(std::forward<F>(handler)));
    }
    // Takes the panel's handlers off, closes it and lets it go.
    template <class Panel>
    static void CloseAndDrop(std::shared_ptr<Panel>& panel) {
        if (panel) {
            panel->OffAll();
            panel->Close();
        }
        panel.reset();
    }

    // What a phone login-or-register step does on its answer: 0 logs in (`loggedIn`), 3000 made
    // the account (`created`, after the new-account popup unless `micro`), both asking for the
    // binding status and recording the success on `page` (with the layout when there is one);
    // any other code shows its message with "AccB" and the code in `panel` and is recorded.
    struct PhoneLoginOutcome {
        std::string page;
        std::string layout;
        bool micro = false;
        std::function<void()> loggedIn;
        std::function<void()> created;
    };
    static void HandlePhoneLoginAnswer(int code, const PhoneLoginOutcome& outcome, UI::TBAccountStandInPanel* panel,
                                       std::shared_ptr<UI::TBAccountStandInPanel>& popup);

    // A popup with one button (localised) that runs `onClick` and closes it.
    static std::shared_ptr<UI::TBAccountStandInPanel> ShowMessage(const std::string& message, UI::TBAccountUIGenericPopupIconType icon,
                                                                 const std::string& buttonText, std::function<void()> onClick,
                                                                 const std::string& errorCode = {});
};

// What a failed phone login or sign-up shows, and the analytics status it records.
struct TBAccountMobileLoginError {
    std::string message;
    std::string status;
    // By the login-or-register answer's code; providerId names the outside account for 4032.
    static TBAccountMobileLoginError ForCode(int code, const std::string& providerId);
    // What a failed code request shows: no connection, a malformed number, anything else.
    static std::string ForCodeRequest(int code);
};

// Puts the localised name of an outside account service into a message.
class TBAccountThirdPartyLocalizationHelper {
public:
    static constexpr const char* ClassName = "TBAccountThirdPartyLocalizationHelper";
    // The localised message with every "[ThirdParty]" replaced by the localised provider name
    // ("Huawei Account", "Xiaomi Account"; any other id itself, logged).
    static std::string GetLocalizationWithThirdPartyName(const std::string& message, const std::string& providerId);
};

// Wraps a step's callbacks to the account manager, whose answers may come after the step is gone.
class TBAccountStepLife {
public:
    template <class F>
    auto Guarded(F f) const {
        return [weak = std::weak_ptr<const char>(_life), f](auto&&... args) {
            if (weak.lock()) f(std::forward<decltype(args)>(args)...);
        };
    }

private:
    std::shared_ptr<const char> _life = std::make_shared<const char>('\0');
};

// The subscriptions a step makes in Start, undone together in Stop.
class TBAccountStepSubscriptions {
public:
    // To an event of an object that outlives the step (the module's own managers).
    template <class... A, class F>
    void Add(engine::Event<A...>& event, F&& handler) {
        engine::Delegate<void(A...)> delegate(std::forward<F>(handler));
        event.Add(delegate);
        _undo.push_back([&event, delegate] { event.Remove(delegate); });
    }
    // To an event of a shared object whose life is not the module's (the phone-login bridge): the
    // subscription holds the object, so undoing it never reaches one already let go.
    template <class O, class... A, class F>
    void Add(std::shared_ptr<O> owner, engine::Event<A...> O::*event, F&& handler) {
        engine::Delegate<void(A...)> delegate(std::forward<F>(handler));
        ((*owner).*event).Add(delegate);
        _undo.push_back([owner = std::move(owner), event, delegate] { ((*owner).*event).Remove(delegate); });
    }
    void AddUndo(std::function<void()> undo) { _undo.push_back(std::move(undo)); }
    void Clear() {
        auto undo = std::move(_undo);
        _undo.clear();
        for (auto& u : undo) u();
    }
    ~TBAccountStepSubscriptions() { Clear(); }

private:
    std::vector<std::function<void()>> _undo;
};

}  // namespace TB::Account::Core::Flow::Unified
