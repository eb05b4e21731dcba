#pragma once

#include <memory>
#include <string>
#include <vector>

namespace TB::QL {

// The runner's --account-journey NAME[:VALUE] (several in turn): plays an account journey
// headless through the account module's flows, answering each account screen as a parent would.
// Each step's panel logs its type when it opens; the run waits for each panel it answers (and for
// the loading popup to go), then raises the answer's action.
// Journeys: "china-phone-signup[:PHONE]", "global-email-signup[:EMAIL]" (the backend's Global
// region; without a number or an address, one new to the development backend), "profiles" (a second kid, then the switch to it), "delete" (the logged-in phone
// account, with the SMS code), "delete-email[:PASSWORD]" (the logged-in e-mail account, with its
// password; "journey-pass-1", global-email-signup's, by default), "eu-email-signup[:EMAIL]" (the
// backend's EU region: the data-storage notice agreed to), "email-change[:NEWEMAIL]" (the logged-in
// e-mail account, global-email-signup's password), "password-reset[:EMAIL]" (logged out first, the
// reset mail asked for from the e-mail login), "wechat-qr" (the logged-in phone
// account bound to WeChat by the QR code, without the WeChat app), "landing" (the landing page,
// which no flow opens, shown on its own; its button opens the account settings), or "answers:LIST"
// with answers of its own ("open ACCESSPOINT", "PANEL ACTION ARG,ARG", "scan PANEL" (once PANEL
// shows, the development backend hears that the binding QR code was scanned), "show
// TBAccountUIPanelLandingPage" or "wechat-app missing|installed", ";" between them; "{sms PHONE}" is the code the development backend
// sent to that number, "{sms}" the one sent to the logged-in account's, "{kid N}" the account's
// Nth kid's id, "{new phone}", "{new email}" and "{new email 2}" a number or an address no account
// has yet, the same within a run, "{email}" the logged-in account's address as its journey
// begins). Codes never reach the log. Main thread only.
class AccountJourneyRun {
public:
    static constexpr const char* LogTag = "quillora: account journey: ";
    static constexpr float SettleSeconds = 0.5f;

    // The answers of a journey by its option text; empty (with `error`) for an unknown one.
    static std::vector<std::string> Answers(const std::string& journey, std::string& error);

    explicit AccountJourneyRun(std::vector<std::string> journeys);
    ~AccountJourneyRun();

    // Why the journeys did not finish (the panel an answer waited for, the action a panel did not
    // take); empty once every answer is played.
    std::string Unfinished() const;
    AccountJourneyRun(const AccountJourneyRun&) = delete;
    AccountJourneyRun& operator=(const AccountJourneyRun&) = delete;

private:
    struct State;
    std::shared_ptr<State> _state;
};

}  // namespace TB::QL
