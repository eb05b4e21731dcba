#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace TB::QL {

// The runner's --account-login PHONE: once the game has launched, a parent's phone sign-in from
// code request to logout, through the account manager and its requests. The code is asked for as
// the phone-login stand-in's simulator does it (the account service sends it, call type 4 with the
// bind type), read as a parent would (from the development account service's test route), and sent
// with the number (call type 19: a new number registers). The manager's news is shown in its own
// order (active kid, data refresh, initial data, login state, OnAccountLogIn or OnAccountRegistered,
// the callback); then the active child's progress syncs with the account service, and the account
// logs out. Codes and tokens are never logged; the number only
// masked. Main thread only.
class AccountLoginRun {
public:
    static constexpr const char* LogTag = "quillora: account login: ";
    static constexpr const char* SmsCodePath = "/test/sms-code";
    static constexpr const char* FreshAccountPath = "/test/fresh-account";
    static constexpr const char* NewKidName = "Kid";

    // A phone number as the option takes it: 6 to 15 digits, optionally after a "+".
    static bool IsPhoneNumber(std::string_view text);
    // "138****1111": the first three and last four digits.
    static std::string Masked(std::string_view phone);
    // The code the development account service sent to the number, read from its test route as a
    // parent reads an SMS: empty when none is waiting. The answer arrives on the main thread.
    static void ReadSmsCode(const std::string& phone, std::function<void(std::string)> done);
    // `text` with each "{new phone}", "{new email}" and "{new email 2}" replaced by a number or an
    // address no account of the development account service has, asked for once a run (so every
    // journey of the run means the same one by it); empty when the service named none. The answer
    // arrives on the main thread.
    static void FillNewAccountNames(const std::string& text, std::function<void(std::string)> done);

    explicit AccountLoginRun(std::string phoneNumber);
    ~AccountLoginRun();
    AccountLoginRun(const AccountLoginRun&) = delete;
    AccountLoginRun& operator=(const AccountLoginRun&) = delete;

private:
    struct State;
    std::shared_ptr<State> _state;
};

}  // namespace TB::QL
