/*
 * Once the game has launched, logs a phone number into its account with an SMS code, syncs the
 * active kid's progress, uploads that kid's character records and logs out. State carries the work
 * from one asynchronous answer to the next: Start, CodeSent, CodeRead, LoggedIn, Synced,
 * UploadThenLogOut, LogOut. A step that fails logs a warning and the chain ends there, except that
 * a failed sync still logs out. Account events raised along the way are only logged and don't
 * drive the chain. ReadSmsCode, FillNewAccountNames, IsPhoneNumber and Masked need no State and
 * can be called without a run.
 */
#include "app/runner/AccountLoginRun.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <vector>

#include "TBFramework/TBAccount/API/TBAccountAPIResponseCodes.h"
#include "TBFramework/TBAccount/API/TBAccountAPIValidationCodeType.h"
#include "TBFramework/TBAccount/Core/TBAccountEndpoints.h"
#include "TBFramework/TBAccount/Core/TBAccountManager.h"
#include "TBFramework/TBAccount/TBAccount.h"
#include "TBFramework/TBAccount/UDC/TBUDC.h"
#include "TBFramework/TBBase/Facades/TBBaseAccountProxyManager.h"
#include "TBFramework/TBBase/Networking/TBWebRequest.h"
#include "TBFramework/TBBase/Networking/TBWebRequestResponseData.h"
#include "app/data/CharactersData.h"
#include "app/data/RuntimeDataManager.h"
#include "app/data/SyncOnlineDataService.h"
#include "app/shell/GameManager.h"
#include "engine/core/StaticState.h"
#include "engine/core/Task.h"
#include "engine/diagnostics/Debug.h"
#include "engine/text/Json.h"
#include "engine/text/UriEscape.h"

namespace TB::QL {
namespace {

using Account::Core::TBAccountAPIResponseCodes;
using Account::Core::TBAccountManager;

// The test route's answer: {"code":0,"data":{"smsCode":"…"}}.
// The fresh-account route's answer: {"code":0,"data":{"name":"…"}}.
struct FreshAccountData {
    std::string name;
};
ENGINE_JSON_RECORD(FreshAccountData, name)
struct FreshAccountAnswer {
    // Success is 0, so an answer that was never filled in does not pass for one.
    int32_t code = -1;
    FreshAccountData data;
};
ENGINE_JSON_RECORD(FreshAccountAnswer, code, data)

struct SmsCodeData {
    std::string smsCode;
};
ENGINE_JSON_RECORD(SmsCodeData, smsCode)
struct SmsCodeAnswer {
    int32_t code = -1;
    SmsCodeData data;
};
ENGINE_JSON_RECORD(SmsCodeAnswer, code, data)

void Say(const std::string& text) { engine::Debug::Log(std::string(AccountLoginRun::LogTag) + text); }
// Only logs. Callers write "return Fail(...)" to end their step, and whatever is subscribed by
// then stays so until the run is destroyed.
void Fail(const std::string& text) { engine::Debug::LogWarning(std::string(AccountLoginRun::LogTag) + "failed: " + text); }
// Account events get a prefix of their own instead of LogTag, which keeps them apart in the log
// from the steps the run takes itself.
void Announce(const std::string& text) { engine::Debug::Log("quillora: account: " + text); }

}  // namespace

// Owned by the run through a shared pointer; callbacks waiting for the network hold weak ones, so
// destroying the run ends the chain at the next answer. The delegates are fields because the one
// given to Add is needed again for Remove.
struct AccountLoginRun::State : std::enable_shared_from_this<State> {
    std::string phone;
    // Never goes back to false: a later launch event does not begin a second login.
    bool started = false;
    // True from just before the sync handler is added until the first result arrives; the
    // destructor uses it to tell whether that handler is still attached.
    bool syncing = false;
    bool subscribed = false;
    engine::Delegate<void()> launched;
    engine::Delegate<void(const SyncDataResult&)> synced;
    engine::Delegate<void(int64_t)> activeKid;
    engine::Delegate<void(bool)> refreshed;
    engine::Delegate<void()> loggedIn;
    engine::Delegate<void()> registered;
    engine::Delegate<void()> loggedOut;

    // Asked for anew at each step instead of being kept, since the module may be gone by the time
    // an answer arrives. Null without an account instance.
    static TBAccountManager* Manager() {
        auto* account = Account::TBAccount::Instance();
        return account ? account->UserAccountManager() : nullptr;
    }

    // Adds or removes the five account handlers together. Asking for the state already in force
    // does nothing, and without a manager the flag stays as it was. A handler added here needs its
    // matching Remove below.
    void Subscribe(bool on) {
        auto* manager = Manager();
        if (!manager || on == subscribed) return;
        subscribed = on;
        if (on) {
            manager->OnActiveKidChanged.Add(activeKid);
            manager->OnAccountDataRefreshSucceeded.Add(refreshed);
            manager->OnLoginComplete.Add(loggedIn);
            manager->OnRegistrationComplete.Add(registered);
            manager->OnLogOut.Add(loggedOut);
        } else {
            manager->OnActiveKidChanged.Remove(activeKid);
            manager->OnAccountDataRefreshSucceeded.Remove(refreshed);
            manager->OnLoginComplete.Remove(loggedIn);
            manager->OnRegistrationComplete.Remove(registered);
            manager->OnLogOut.Remove(loggedOut);
        }
    }

    void Start() {
        if (started) return;
        started = true;
        auto* manager = Manager();
        if (!manager) return Fail("the account module is not part of this run");
        if (!manager->IsInitialized()) {
            Say("starting the account manager");
            manager->Initialize();
        }
        // Comes before the code request, so that the events of the login that follows find the
        // handlers in place.
        Subscribe(true);
        if (Account::UDC::TBUDC::UsesSimulator()) {
            Say("the phone-login stand-in sends no SMS here: the account service sends the code");
        }
        Say("requesting a code for " + Masked(phone));
        // The answer may come after the run is destroyed; lock() then gives null and nothing more
        // happens. The later steps do the same.
        std::weak_ptr<State> self = shared_from_this();
        manager->SendValidationCode(phone, Account::Core::TBAccountAPIValidationCodeType::MobileLoginRegisterBind,
                                    [self](int code) {
                                        if (auto alive = self.lock()) alive->CodeSent(code);
                                    });
    }

    void CodeSent(int code) {
        if (code != TBAccountAPIResponseCodes::Success) return Fail("the code request was answered " + std::to_string(code));
        Say("the code was sent; reading it as a parent would");
        std::weak_ptr<State> self = shared_from_this();
        ReadSmsCode(phone, [self](std::string smsCode) {
            if (auto alive = self.lock()) alive->CodeRead(smsCode);
        });
    }

    void CodeRead(const std::string& smsCode) {
        // Empty is the one sign of failure ReadSmsCode gives, whether the request failed, the
        // answer could not be read or its code was not 0.
        if (smsCode.empty()) return Fail("the account service's test route gave no code");
        auto* manager = Manager();
        if (!manager) return Fail("the account module went away");
        Say("logging in with the code");
        std::weak_ptr<State> self = shared_from_this();
        manager->LoginOrSignupMobilePhone(phone, smsCode, "", "", [self](int code) {
            if (auto alive = self.lock()) alive->LoggedIn(code);
        });
    }

    void LoggedIn(int code) {
        const bool registeredNow = code == TBAccountAPIResponseCodes::MobileRegisterSuccess;
        // Logged ahead of the checks, so a refused login leaves its code in the log too.
        Announce("callback " + std::to_string(code) + (registeredNow ? " (a new account)" : ""));
        auto* manager = Manager();
        // Code 3000 is a registration that logged in, a success like 0.
        if (!manager || (code != TBAccountAPIResponseCodes::Success && !registeredNow) || !manager->IsUserLoggedIn()) {
            return Fail("the login was answered " + std::to_string(code));
        }
        const auto& profile = manager->AccountUserData().data;
        std::vector<int64_t> kids = manager->GetAllKidIds();
        if (kids.empty()) return Fail("the account has no kid profile");
        const int64_t active = manager->CurrentKidProfileData().id;
        Say("account " + profile.id + " is signed in with " + std::to_string(kids.size()) + " kid profile(s); the active kid is " +
            std::to_string(active));
        // The flag and the handler are set before the sync starts; a result raised from within
        // SyncDataForGameLaunch would otherwise be missed.
        syncing = true;
        GameManager::OnSyncFinish().Add(synced);
        Say("syncing the progress of kid " + std::to_string(active));
        GameManager::SyncDataForGameLaunch();
    }

    // Handles one result only: the flag is cleared and the handler removed first, so a later sync
    // of the game cannot start another upload and log-out.
    void Synced(const SyncDataResult& result) {
        if (!syncing) return;
        syncing = false;
        GameManager::OnSyncFinish().Remove(synced);
        const int64_t kid = GameManager::GetActiveKidId();
        if (!result.Success) {
            Fail("the progress sync of kid " + std::to_string(kid) + " did not succeed");
            return LogOut();
        }
        Say("the progress of kid " + std::to_string(kid) + " is in step with the account service");
        auto upload = UploadThenLogOut(weak_from_this(), kid);
        (void)upload;
    }

    // Every character record of the child goes up again, so the account holds the whole progress.
    static engine::Task<void> UploadThenLogOut(std::weak_ptr<State> weak, int64_t kid) {
        std::vector<int> ids;
        // Without loaded character data the list stays empty, which skips the upload but still
        // leads to the log-out.
        if (const auto live = DataManagement::RuntimeDataManager::StorageData; live && live->Character)
            for (const auto& record : live->Character->characterDatas) ids.push_back(record.characterID);
        auto* sync = GameManager::SyncService();
        if (ids.empty() || !sync) {
            Say("kid " + std::to_string(kid) + " has no character progress to upload");
        } else {
            Say("uploading " + std::to_string(ids.size()) + " character record(s) of kid " + std::to_string(kid));
            auto upload = sync->UploadCharacters(kid, ids);
            co_await upload;
            Say("the upload of kid " + std::to_string(kid) + "'s progress is over");
        }
        // Locked only after the wait: if the run was destroyed meanwhile, no log-out follows.
        if (auto alive = weak.lock()) alive->LogOut();
    }

    void LogOut() {
        Say("logging out");
        Base::TBBaseAccountProxyManager::Instance().LogOutUser();
        Say("done");
    }
};

// Calls done with the code, or with an empty string on any failure.
void AccountLoginRun::ReadSmsCode(const std::string& phone, std::function<void(std::string)> done) {
    // The number is escaped because a bare "+" in a query is commonly read as a space; "+123456"
    // is sent as "%2B123456".
    const std::string address = Account::Core::TBAccountEndpoints::Join(
        Base::TBBaseRegion::China, std::string(SmsCodePath) + "?phone=" + engine::UriEscape::EscapeDataString(phone));
    Base::TBWebRequest::Create(std::make_shared<Base::TBWebRequest::GetRequestConfiguration>(address),
                               [done = std::move(done)](Base::TBWebRequest& request) {
                                   request.OnRequestDone.Add(engine::Delegate<void(const Base::TBWebRequestResponseData&)>(
                                       [done](const Base::TBWebRequestResponseData& response) {
                                           SmsCodeAnswer answer;
                                           const bool read = !response.HasError &&
                                                             engine::Json::FromJson(response.TextData(), answer) && answer.code == 0;
                                           done(read ? answer.data.smsCode : std::string());
                                       }));
                               });
}

// Replaces one placeholder per call and calls itself with the result until none is left. For "{new
// email} {new email}" the first call fetches a name, the second and third each fill in one place
// with it, and the fourth hands the text to done. When no request is needed, done runs before this
// returns.
void AccountLoginRun::FillNewAccountNames(const std::string& text, std::function<void(std::string)> done) {
    // Shared by all calls, which is what gives a placeholder the same name each time until the
    // reset clears it.
    static std::map<std::string, std::string> named;
    static const engine::StaticStateReset reset("TB::QL::AccountLoginRun::FillNewAccountNames", [] { named.clear(); });
    // The closing brace is part of the search, so "{new email}" does not match inside "{new email
    // 2}".
    for (const char* placeholder : {"{new phone}", "{new email}", "{new email 2}"}) {
        const size_t at = text.find(placeholder);
        if (at == std::string::npos) continue;
        if (const auto found = named.find(placeholder); found != named.end()) {
            std::string filled = text;
            filled.replace(at, std::string_view(placeholder).size(), found->second);
            return FillNewAccountNames(filled, std::move(done));
        }
        // Both e-mail placeholders ask for the same kind, but each sends its own request and is
        // stored under its own key.
        const char* kind = std::string_view(placeholder) == "{new phone}" ? "phone" : "email";
        const std::string address = Account::Core::TBAccountEndpoints::Join(Base::TBBaseRegion::China, std::string(FreshAccountPath) + "?kind=" + kind);
        Base::TBWebRequest::Create(std::make_shared<Base::TBWebRequest::GetRequestConfiguration>(address),
                                   [text, placeholder = std::string(placeholder), done = std::move(done)](Base::TBWebRequest& request) {
                                       request.OnRequestDone.Add(engine::Delegate<void(const Base::TBWebRequestResponseData&)>(
                                           [text, placeholder, done](const Base::TBWebRequestResponseData& response) {
                                               FreshAccountAnswer answer;
                                               // A failure gives done an empty string instead of a
                                               // half-filled text. Nothing is stored, so a later
                                               // call asks again.
                                               if (response.HasError || !engine::Json::FromJson(response.TextData(), answer) ||
                                                   answer.code != 0 || answer.data.name.empty())
                                                   return done(std::string());
                                               // Must be stored before the call below, which would
                                               // otherwise find no name and send the request again
                                               // without end.
                                               named[placeholder] = answer.data.name;
                                               FillNewAccountNames(text, done);
                                           }));
                                   });
        // Leaves the loop because done has been moved into the request; the answer's handler takes
        // care of the remaining placeholders.
        return;
    }
    done(text);
}

// Accepts 6 to 15 digits after an optional leading "+", which is not counted: "+123456" passes
// with 6, while "+" alone and an empty text have 0 and fail. Spaces and dashes are refused.
bool AccountLoginRun::IsPhoneNumber(std::string_view text) {
    const size_t start = !text.empty() && text[0] == '+' ? 1 : 0;
    const size_t digits = text.size() - start;
    // The unsigned char matters: std::isdigit is undefined for the negative values a plain char
    // can hold.
    return digits >= 6 && digits <= 15 &&
           std::all_of(text.begin() + static_cast<long>(start), text.end(), [](unsigned char c) { return std::isdigit(c); });
}

// Keeps the first 3 and last 4 characters: "12345678901" becomes "123****8901". At 7 or fewer
// those two parts would show the whole number, so everything is starred.
std::string AccountLoginRun::Masked(std::string_view phone) {
    if (phone.size() <= 7) return std::string(phone.size(), '*');
    return std::string(phone.substr(0, 3)) + std::string(phone.size() - 7, '*') + std::string(phone.substr(phone.size() - 4));
}

// Fills the delegates and then waits for the launch event; no request is sent here. launched and
// synced hold a plain State pointer, as a shared one would make State own itself, and so rely on
// the destructor to detach them.
AccountLoginRun::AccountLoginRun(std::string phoneNumber) : _state(std::make_shared<State>()) {
    auto* state = _state.get();
    state->phone = std::move(phoneNumber);
    state->launched = engine::Delegate<void()>([state] { state->Start(); });
    state->synced = engine::Delegate<void(const SyncDataResult&)>([state](const SyncDataResult& r) { state->Synced(r); });
    state->activeKid = engine::Delegate<void(int64_t)>([](int64_t id) { Announce("active kid " + std::to_string(id)); });
    state->refreshed = engine::Delegate<void(bool)>([](bool initial) {
        Announce(std::string("data refresh complete (") + (initial ? "true" : "false") + ")");
        if (initial) Announce("initial user data");
    });
    state->loggedIn = engine::Delegate<void()>([] {
        Announce("login state true");
        Announce("OnAccountLogIn");
    });
    state->registered = engine::Delegate<void()>([] {
        Announce("login state true");
        Announce("OnAccountRegistered");
    });
    state->loggedOut = engine::Delegate<void()>([] {
        Announce("login state false");
        Announce("OnAccountLogOut");
    });
    GameManager::OnGameLaunched().Add(state->launched);
}

// Detaches the handlers while State still exists. Synced removes its own handler when a result
// arrives, so that one is left to remove only while a sync is pending. No log-out happens here.
AccountLoginRun::~AccountLoginRun() {
    GameManager::OnGameLaunched().Remove(_state->launched);
    if (_state->syncing) GameManager::OnSyncFinish().Remove(_state->synced);
    _state->Subscribe(false);
}

}  // namespace TB::QL
