#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "GameDataBackend.h"

namespace httplib {
class Server;
struct Request;
struct Response;
}  // namespace httplib

namespace devbackend {

// The account service: sign-up and login by phone number with an SMS code and by e-mail and
// password, token refresh and token login, kid profiles (a new account has one; create and edit,
// at most KidProfileLimit), binding of other platforms (Huawei and Xiaomi sign-ins confirmed by an
// SMS code on a phone account), login with a bound outside account, the password and e-mail
// changes and account deletion, on the paths the app calls. Every call must carry the app's
// headers and the right request key (AccountRequest::Check); answers are the service's envelope
// {"code":…,"message":…,"data":…}, judged by their code; an answer that logs in brings the token
// in its "Authorization" header. Accounts live in <store>/accounts.json, written atomically after
// every change (passwords as salted PBKDF2 digests, never in the clear), so a restart keeps them;
// the test account (Backend/TestAccount.json) is added when the store lacks it. SMS codes are
// kept in memory only and printed to the backend's log through `log`, as the SMS a parent
// receives; the test route "GET /test/sms-code?phone=…" gives the pending one to a runner, and
// "POST /test/suspend?phone=…&suspended=true" marks an account suspended; "POST
// /test/carrier-login-code?phone=…" stands in for the carrier vouching for a SIM's number: it
// gives a one-time login code that "/account/udc-login-register-bind" takes as `loginCode`,
// logging that number in or making its account; "GET /test/fresh-account?kind=…" names a number or
// an address no account has yet.
// Handlers may run on several server threads at once.
class AccountBackend {
public:
    static constexpr int KidProfileLimit = 3;
    static constexpr int CodeSendLimit = 10;
    static constexpr int CodeAttempts = 3;
    static constexpr const char* StoreFile = "accounts.json";
    static constexpr const char* SmsCodePath = "/test/sms-code";
    // "POST /test/suspend?phone=…&suspended=true|false": marks the account of that number
    // suspended (or not), kept in the store; its next login or refresh answers so.
    static constexpr const char* SuspendPath = "/test/suspend";
    static constexpr const char* CarrierLoginCodePath = "/test/carrier-login-code";
    // "GET /test/fresh-account?kind=phone|email": a phone number (national, for the dial code 86)
    // or an e-mail address that no account of the store has, for a journey that signs up anew.
    static constexpr const char* FreshAccountPath = "/test/fresh-account";
    static constexpr const char* NewKidName = "宝贝";

    using Log = std::function<void(const std::string&)>;

    // The store in `store`, read when it exists; null with the reason in `error` when it cannot
    // be read or is broken (the file is left as it is).
    static constexpr const char* MailFolder = "mail";
    // The account configuration of the backend configuration as the region serves it: China
    // (phone accounts, the configuration's own), Global (e-mail accounts) or EU (e-mail accounts
    // whose sign-up shows the data-storage notice). False for another name.
    static bool ApplyAccountRegion(std::string& configText, const std::string& region);

    static std::unique_ptr<AccountBackend> Open(std::filesystem::path store, const TestAccount* testAccount, Log log,
                                                std::string& error);

    // The test routes (the SMS code, suspension, the carrier's code, fresh accounts) are served
    // only when `testRoutes` says the backend runs for tests.
    void Mount(httplib::Server& server, bool testRoutes);
    // A request's target as the request log prints it: phone numbers and e-mail addresses masked.
    static std::string MaskedForLog(const std::string& target);

    // The account a token belongs to, as the game-data routes need it.
    std::optional<TestAccount> FindByToken(const std::string& token);

    // An outside account bound by its own service (WeChat's scan or app sign-in): `identity`
    // names the outside account. Answers 0, 4033 when another account has that identity, 4032
    // when this one has the platform bound already, 4029 (unbinding) when it has none, 1041 for
    // an unknown account id. Kept in the store like the other bindings.
    int SetOutsideBinding(const std::string& accountId, const std::string& platform, const std::string& identity, bool bind);
    bool HasBinding(const std::string& accountId, const std::string& platform);

    // One call: the answer body; `token` receives the token of an answer that logs in.
    // `self` is the service's own address ("http://127.0.0.1:PORT"), for the addresses it gives.
    std::string Handle(const std::string& path, const nlohmann::ordered_json& body, const std::string& authorization,
                       const std::string& self, std::string& token);
    // The existence check's answer to its decoded query.
    std::string HandleExist(const std::string& query);
    // The test routes' answers.
    std::string HandleSmsCode(const std::string& query);
    // The carrier's one-time login code for the number of the query ("phone=…").
    std::string HandleCarrierLoginCode(const std::string& query);
    std::string HandleSuspend(const std::string& query);
    std::string HandleFreshAccount(const std::string& query);

private:
    struct PendingCode {
        std::string code;
        bool forDeletion = false;
        int attemptsLeft = CodeAttempts;
    };

    AccountBackend(std::filesystem::path store, nlohmann::ordered_json document, Log log);

    // Each takes the body (and the signed-in account for the calls that need one) and answers.
    std::string SendCode(const nlohmann::ordered_json& body);
    std::string Login(const nlohmann::ordered_json& body, std::string& token);
    std::string MobileLoginRegister(const nlohmann::ordered_json& body, std::string& token);
    std::string Register(const nlohmann::ordered_json& body, std::string& token);
    std::string ForgotPassword(const nlohmann::ordered_json& body);
    std::string Signed(const std::string& path, const nlohmann::ordered_json& body, size_t account, const std::string& self);
    std::string UpsertKid(const nlohmann::ordered_json& body, nlohmann::ordered_json& account);
    // Binding and unbinding of another platform; Huawei and Xiaomi bindings of a phone account
    // first answer 3001 and send a code (type 27) to the account's number, then need it.
    std::string Bind(const nlohmann::ordered_json& body, size_t account, bool bind);
    // The login of the account bound to an outside account (4029 when none is).
    std::string ExternalLogin(const std::string& platform, const std::string& bindingData, std::string& token);
    std::string Delete(size_t account);

    // -1 when no account has it.
    int FindAccount(const std::string& field, const std::string& value) const;
    // The account of a number, whether it or the stored one is a mainland number written with its
    // dial code ("+86…") or without it; -1 when none.
    int FindPhoneAccount(const std::string& number) const;
    int FindToken(const std::string& token) const;
    // The account holding this binding digest; -1 when none does.
    int FindBinding(const std::string& binding) const;
    // A new code for the number, printed to the log; false past CodeSendLimit.
    bool IssueCode(const std::string& phone, bool forDeletion);
    // With one kid profile named NewKidName.
    nlohmann::ordered_json& NewAccount();
    // The account of the number, made (with one kid) when there is none.
    nlohmann::ordered_json& PhoneAccount(const std::string& phone, bool& created);
    int64_t NextKidId() const;
    // A fresh token added to the account.
    std::string IssueToken(nlohmann::ordered_json& account);
    // 0 when the code is right (and used up), else the answer code.
    int TakeCode(const std::string& phone, const std::string& code, bool forDeletion);
    std::string ProfileAnswer(int code, const nlohmann::ordered_json& account) const;
    // Writes the store; false (logged) when it cannot.
    bool Save();

    std::filesystem::path _store;
    nlohmann::ordered_json _document;
    Log _log;
    std::map<std::string, PendingCode> _codes;
    // Carrier login codes not used yet, with their numbers.
    std::map<std::string, std::string> _carrierCodes;
    std::map<std::string, int> _codesSent;
    std::mutex _mutex;  // guards everything above
};

}  // namespace devbackend
