/*
 * Plays scripted journeys through the account screens, as a user would tap and type. Answers turns
 * a journey's name into a list of text answers, and the constructor queues them with the index of
 * their journey. Poll runs in the LateUpdate phase and works on the front answer, returning early
 * until the screen it needs is open and settled, so an answer that can't be played yet is tried
 * again on a later frame. Placeholders such as new names and SMS codes are fetched by callbacks
 * that hold the state weakly. Unfinished reports a refused action or the answer at which the run
 * is stuck.
 */
#include "app/runner/AccountJourneyRun.h"

#include <deque>
#include <sstream>

#include "TBFramework/TBAccount/Core/Flow/TBAccountFlowManager.h"
#include "TBFramework/TBAccount/Core/TBAccountEndpoints.h"
#include "TBFramework/TBAccount/Core/TBAccountManager.h"
#include "TBFramework/TBAccount/TBAccount.h"
#include "TBFramework/TBAccount/TBAccountBindingManager.h"
#include "TBFramework/TBAccount/UI/TBAccountStandInPanel.h"
#include "TBFramework/TBBase/LoadingPopup/TBLoadingPopup.h"
#include "TBFramework/TBBase/Networking/TBWebRequest.h"
#include "TBFramework/TBBase/Networking/TBWebRequestResponseData.h"
#include "app/runner/AccountLoginRun.h"
#include "app/shell/GameManager.h"
#include "engine/core/FramePhase.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/diagnostics/Debug.h"
#include "engine/diagnostics/TypeName.h"
#include "engine/graphics/Texture2D.h"
#include "sdk/qrcode/QRCodeDecoder.h"
#include "sdk/wechat/SimulatedWeChat.h"
#include "engine/text/Json.h"
#include "engine/text/UriEscape.h"
#include "sdk/phonelogin/SimulatedPhoneLogin.h"

namespace TB::QL {
namespace {

using Account::UI::TBAccountStandInPanel;

void Say(const std::string& text) { engine::Debug::Log(std::string(AccountJourneyRun::LogTag) + text); }
void Fail(const std::string& text) { engine::Debug::LogWarning(std::string(AccountJourneyRun::LogTag) + "failed: " + text); }

// Keeps empty parts, so arguments hold their positions: "a,,b" gives three. getline yields nothing
// after a final separator, so that empty part is added by hand: "a," gives "a" and "". An empty
// text gives no parts at all.
std::vector<std::string> Split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    std::stringstream in(text);
    for (std::string part; std::getline(in, part, separator);) parts.push_back(part);
    if (!text.empty() && text.back() == separator) parts.emplace_back();
    return parts;
}

// Strips spaces only; a text of nothing but spaces becomes empty.
std::string Trim(const std::string& text) {
    const auto first = text.find_first_not_of(' ');
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

Account::Core::TBAccountManager* Manager() {
    auto* account = Account::TBAccount::Instance();
    return account ? account->UserAccountManager() : nullptr;
}

// The type name of the flow's current step, or empty when there is no account module, flow or
// step. Comparing it with Landing is how the runner knows that no account screen is in the way.
std::string CurrentStep() {
    auto* account = Account::TBAccount::Instance();
    auto* flows = account ? account->FlowManager() : nullptr;
    auto* flow = flows ? flows->CurrentFlow() : nullptr;
    return flow && flow->CurrentStep() ? engine::ShortTypeName(typeid(*flow->CurrentStep())) : std::string();
}

constexpr const char* Landing = "TBAccountFlowStepLandingPage";
// A journey without a number or an address of its own signs up one new to the backend, so it
// runs again on the same store.
constexpr const char* NewPhone = "{new phone}";
constexpr const char* NewEmail = "{new email}";
constexpr const char* SecondNewEmail = "{new email 2}";
// The logged-in account's address, as it is when the journey begins.
constexpr const char* AccountEmail = "{email}";

void ReplaceAll(std::string& text, const std::string& from, const std::string& to) {
    // The search goes on behind the inserted text, so a replacement that contains the searched
    // text can't loop. The searched text must not be empty.
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) text.replace(at, from.size(), to);
}
// No flow opens the landing page: the runner shows it, and its button opens the account settings.
constexpr const char* LandingPageType = "TBAccountUIPanelLandingPage";
// The older reset form, which no flow opens either.
constexpr const char* OlderResetFormType = "TBAccountUIPanelEmailResetPassword";

// What a phone reads from the binding QR code the account module holds now; empty without one.
std::string ReadBindingQRCode() {
    const auto& png = Account::TBAccountBindingManager::Instance().QRCodeByes();
    engine::Texture2D picture(2, 2);
    if (png.empty() || !picture.LoadImage(png)) return {};
    const auto texts = sdk::qrcode::QRCodeDecoder::DetectAndDecode(sdk::qrcode::GrayImage::FromTexture(picture));
    return texts.empty() ? std::string() : texts.front();
}

// A parent scanning the code in WeChat: the development backend's test route for the ticket the
// code names ("<backend>/wechat/ticket/<ticket>"). The ticket is never logged.
void ScanBindingQRCode() {
    const std::string text = ReadBindingQRCode();
    // The last match is used, and 15 is the length of "/wechat/ticket/". A code ending in
    // "/wechat/ticket/T1" keeps what stands before that and gets "/test/wechat/scan?ticket=T1"
    // behind it.
    const auto at = text.rfind("/wechat/ticket/");
    if (at == std::string::npos) return Fail("the binding QR code does not read as a ticket");
    const std::string address = text.substr(0, at) + "/test/wechat/scan?ticket=" + text.substr(at + 15);
    Say("the parent scans the binding QR code in WeChat");
    Base::TBWebRequest::Create(std::make_shared<Base::TBWebRequest::PostRequestConfiguration>(address, "", "application/json"),
                               [](Base::TBWebRequest& request) {
                                   // Only a refusal is reported. The journey does not wait for
                                   // this answer; its next answer waits for its own panel instead.
                                   request.OnRequestDone.Add(engine::Delegate<void(const Base::TBWebRequestResponseData&)>(
                                       [](const Base::TBWebRequestResponseData& response) {
                                           if (response.HasError) Fail("the scan was refused: " + response.TextData());
                                       }));
                               });
}

constexpr const char* CarrierLoginCodePath = "/test/carrier-login-code";

// The test route's answer: {"code":0,"data":{"loginCode":"…"}}.
struct CarrierCodeData {
    std::string loginCode;
};
ENGINE_JSON_RECORD(CarrierCodeData, loginCode)
struct CarrierCodeAnswer {
    // Starts at a value other than 0, since 0 is what counts as success.
    int32_t code = -1;
    CarrierCodeData data;
};
ENGINE_JSON_RECORD(CarrierCodeAnswer, code, data)

// The one-time code the development account service issues as the carrier would for the
// number (empty when it refused), on the main thread.
void ReadCarrierLoginCode(const std::string& phone, std::function<void(std::string)> done) {
    // The number is escaped because it begins with a plus sign, which a query string may read as a
    // space: "+86" is sent as "%2B86".
    const std::string address = Account::Core::TBAccountEndpoints::Join(
        Base::TBBaseRegion::China, std::string(CarrierLoginCodePath) + "?phone=" + engine::UriEscape::EscapeDataString(phone));
    Base::TBWebRequest::Create(std::make_shared<Base::TBWebRequest::PostRequestConfiguration>(address, "", "text/plain"),
                               [done = std::move(done)](Base::TBWebRequest& request) {
                                   request.OnRequestDone.Add(engine::Delegate<void(const Base::TBWebRequestResponseData&)>(
                                       [done](const Base::TBWebRequestResponseData& response) {
                                           CarrierCodeAnswer answer;
                                           // A failed request, an unreadable body and a non-zero
                                           // code all end as an empty string, which the caller
                                           // takes as a reason to ask again.
                                           const bool read = !response.HasError &&
                                                             engine::Json::FromJson(response.TextData(), answer) && answer.code == 0;
                                           done(read ? answer.data.loginCode : std::string());
                                       }));
                               });
}

}  // namespace

// Translates one journey, given as NAME or NAME:VALUE, into its answers. Most answers read "PANEL
// ACTION arguments", with the arguments separated by commas; those beginning with open, show,
// scan, carrier or wechat-app are handled by Poll itself. On a mistake it sets error and returns
// no answers.
std::vector<std::string> AccountJourneyRun::Answers(const std::string& journey, std::string& error) {
    // Split at the first colon, so the value may contain further colons.
    const auto colon = journey.find(':');
    const std::string name = journey.substr(0, colon);
    const std::string value = colon == std::string::npos ? std::string() : journey.substr(colon + 1);
    if (name == "china-phone-signup") {
        const std::string phone = value.empty() ? NewPhone : value;
        // Only a given value is checked, because the default is a placeholder and not yet a
        // number.
        if (!value.empty() && !AccountLoginRun::IsPhoneNumber(phone)) {
            error = "china-phone-signup takes a phone number";
            return {};
        }
        // With the default, the SMS argument holds one placeholder inside another, "{sms +86{new
        // phone}}". That works because the new names are filled in before the first answer is
        // played, and the SMS code is looked up when its own answer is due. The code has to be
        // requested by the answer before the one that reads it.
        return {"open Hub",
                "TBAccountUIPanelWelcome LogInSignUp",
                "TBAccountUIPanelMobileAuthentication AgreementCheckBox true",
                "TBAccountUIPanelMobileAuthentication RequestSMSCode " + phone + ",86",
                "TBAccountUIPanelMobileAuthentication LoginSignUp " + phone + ",86,{sms +86" + phone + "}",
                "TBAccountUIGenericPopup ButtonOne",
                "TBAccountUIPanelProfile Continue Mia,5,F"};
    }
    if (name == "eu-email-signup") {
        // The EU region's sign-up: the data-storage notice is agreed to before the account is made.
        return {"open Hub", "TBAccountUIPanelWelcome SignUp",
                "TBAccountUIPanelSignUpEmail Continue " + (value.empty() ? std::string(NewEmail) : value) + ",journey-pass-1,false",
                "TBAccountUIPanelDataStorageNotice Agree", "TBAccountUIPanelCompletePopup OK", "TBAccountUIPanelProfile Continue Mia,5,F"};
    }
    // Defaults to the second new address, so that it differs from the one global-email-signup
    // registers when both are played in one run.
    if (name == "email-change") {
        // The logged-in e-mail account (global-email-signup's password) moves to a new address.
        return {"open TBMyCenter", "TBAccountUIPanelAccountSettings EditAccount", "TBAccountUIPanelEditAccount UpdateEmail",
                "TBAccountUIPanelEmailUpdate Confirm journey-pass-1," + (value.empty() ? std::string(SecondNewEmail) : value),
                "TBAccountUIPanelCompletePopup OK", "TBAccountUIPanelEditAccount Close", "TBAccountUIPanelAccountSettings Close"};
    }
    if (name == "password-reset") {
        // Logged out, the parent asks for the reset mail from the e-mail login.
        return {"open TBMyCenter", "TBAccountUIPanelAccountSettings Logout", "TBAccountUIGenericPopup ButtonOne",
                "TBAccountUIPanelWelcome LogIn", "TBAccountUIPanelSignInEmail ForgotPassword",
                "TBAccountUIPanelForgotPassword Confirm " + (value.empty() ? std::string(AccountEmail) : value),
                "TBAccountUIPanelCompletePopup OK", "TBAccountUIPanelSignInEmail Close"};
    }
    if (name == "landing") return {"show " + std::string(LandingPageType), "TBAccountUIPanelLandingPage AccountSettings", "TBAccountUIPanelAccountSettings Close"};
    if (name == "china-one-click") {
        // The SIM's number is the simulated card's; the carrier vouches for `phone` (a new one signs up).
        const std::string phone = value.empty() ? "13700003333" : value;
        if (!AccountLoginRun::IsPhoneNumber(phone)) {
            error = "china-one-click takes a phone number";
            return {};
        }
        // The carrier's answer is prepared before the screens open, so that it is waiting when
        // Continue is pressed.
        return {"carrier +86" + phone,
                "open Hub",
                "TBAccountUIPanelWelcome LogInSignUp",
                "TBAccountUIPanelOneClickLogin AgreementCheckBox true",
                "TBAccountUIPanelOneClickLogin Continue",
                "TBAccountUIGenericPopup ButtonOne",
                "TBAccountUIPanelProfile Continue Mia,5,F"};
    }
    // Signs up, logs out and logs in again. The second half depends on the first: it uses the same
    // address and password.
    if (name == "global-email-signup") {
        const std::string email = value.empty() ? NewEmail : value;
        constexpr const char* Password = "journey-pass-1";
        return {"open Hub",
                "TBAccountUIPanelWelcome SignUp",
                "TBAccountUIPanelSignUpEmail Continue " + email + "," + Password + ",false",
                "TBAccountUIPanelCompletePopup OK",
                "TBAccountUIPanelProfile Continue Mia,5,F",
                "open TBMyCenter",
                "TBAccountUIPanelAccountSettings Logout",
                "TBAccountUIGenericPopup ButtonOne",
                "TBAccountUIPanelWelcome LogIn",
                "TBAccountUIPanelSignInEmail Login " + email + "," + Password,
                "TBAccountUIGenericPopup ButtonOne",
                "TBAccountUIPanelAccountSettings Close"};
    }
    // "{kid 2}" is looked up when its answer is due, after AddKid has been played, so the list can
    // already hold the new child.
    if (name == "profiles") {
        return {"open TBMyCenter", "TBAccountUIPanelAccountSettings AddKid", "TBAccountUIPanelProfile Continue Leo,7,M",
                "TBAccountUIPanelAccountSettings SelectKid {kid 2}", "TBAccountUIGenericPopup ButtonOne",
                "TBAccountUIPanelAccountSettings Close"};
    }
    // "{sms}" without a number means the number of the logged-in account.
    if (name == "delete") {
        return {"open TBMyCenter", "TBAccountUIPanelAccountSettings EditAccount", "TBAccountUIPanelEditAccount DeleteAccount",
                "TBAccountUIGenericPopup ButtonOne", "TBAccountUIPanelValidateMobileNumberCode CodeEntered {sms}",
                "TBAccountUIGenericPopup ButtonOne"};
    }
    if (name == "delete-email") {
        // An e-mail account is deleted with its password (the signed-up journey's by default).
        return {"open TBMyCenter", "TBAccountUIPanelAccountSettings EditAccount", "TBAccountUIPanelEditAccount DeleteAccount",
                "TBAccountUIPanelDeleteAccount Confirm " + (value.empty() ? std::string("journey-pass-1") : value),
                "TBAccountUIPanelCompletePopup OK"};
    }
    // The WeChat app stays missing after this journey. A later one that needs it has to begin with
    // a "wechat-app" answer whose word is not "missing".
    if (name == "wechat-qr") {
        // Without the WeChat app the binding goes by QR code, scanned on the full page.
        return {"wechat-app missing",
                "open TBMyCenter",
                "TBAccountUIPanelAccountSettings EditAccount",
                "TBAccountUIPanelEditAccount AccountBinding",
                "scan TBAccountUIPanelAccountBindingQRCodePage",
                "TBAccountUIPanelQRCodePopup SaveQRCodeAndOpenApp",
                "TBAccountUIPanelQRCodePopup Close",
                "TBAccountUIPanelAccountSettings Close"};
    }
    // The answers are separated by semicolons and blank ones are dropped: "open Hub;
    // ;TBAccountUIPanelWelcome SignUp" gives two. No answer can contain a semicolon itself.
    if (name == "answers") {
        std::vector<std::string> answers;
        for (const auto& part : Split(value, ';'))
            if (!Trim(part).empty()) answers.push_back(Trim(part));
        if (answers.empty()) error = "answers: needs at least one answer";
        return answers;
    }
    error = "unknown journey '" + name + "' (china-phone-signup, china-one-click, global-email-signup, eu-email-signup, profiles, delete, delete-email, email-change, password-reset, wechat-qr, landing, answers:LIST)";
    return {};
}

// Held by a shared pointer so that the phase work and the request callbacks can keep weak ones and
// find out that the run is gone.
struct AccountJourneyRun::State : std::enable_shared_from_this<State> {
    // Runs parallel to journeyOf: both are filled together, and PopAnswer shortens both.
    std::deque<std::string> answers;
    // The journey each answer belongs to, by index in `journeys`.
    std::deque<size_t> journeyOf;
    std::vector<std::string> journeys;
    // "{new …}" names are asked for once, before the first answer.
    bool named = false;
    // A request for the new names is on its way; Poll runs each frame and would otherwise send
    // another.
    bool naming = false;
    size_t playing = 0;
    // Set when a panel refuses its action and never cleared, so Unfinished reports it even if the
    // remaining answers were played.
    std::string fault;
    // A screen the run shows on its own ("show PANEL").
    std::shared_ptr<TBAccountStandInPanel> shown;
    engine::PhaseWorkId work;
    // Needed because playing starts at 0, which is also the first journey's index: without it that
    // journey would not be announced.
    bool started = false;
    // Compared by address and never dereferenced, since the panel may be gone by the next frame.
    // It is cleared after each answer, so the next one gets its own settling time even on the same
    // panel.
    const TBAccountStandInPanel* seen = nullptr;
    // The type of the panel last waited on, so a panel that closed before its answer is told apart.
    std::string seenType;
    float seenAt = 0.0f;
    // The answer's arguments once their placeholders are resolved.
    std::optional<std::vector<std::string>> resolved;
    // Shared by Resolve and Carrier: while either waits for a code, the front answer stays where
    // it is and no second request is made.
    bool resolving = false;
    // Set when the queue runs empty, cleared once the end has been announced, so that the closing
    // line is logged one time.
    bool finishing = false;

    // Deals with at most the front answer in one call. Each early return means "not yet" and
    // leaves the answer queued, except in the branches that pop it.
    void Poll() {
        if (answers.empty()) {
            if (finishing && CurrentStep() == Landing) {
                finishing = false;
                Say("over: the account screens are closed (" + std::string(Landing) + ")");
            }
            return;
        }
        auto* account = Account::TBAccount::Instance();
        // The account screens can't be driven until the game has launched and the flow manager is
        // online.
        if (!GameManager::IsGameLaunched() || !account || !account->FlowManager() || !account->FlowManager()->IsOnline()) return;
        if (!named) return FillNewNames();
        if (!started || journeyOf.front() != playing) {
            started = true;
            playing = journeyOf.front();
            Say("playing " + journeys[playing]);
            // The address is read while the account is still logged in: password-reset logs out
            // before it reaches the form that asks for it. Without a login the placeholder is left
            // in place.
            if (auto* manager = Manager(); manager && manager->IsUserLoggedIn())
                for (auto& later : answers) ReplaceAll(later, AccountEmail, manager->AccountUserData().data.email);
        }
        // While the loading popup is up the screens are busy, so nothing is pressed.
        if (Base::Utilities::TBLoadingPopup::IsShowing()) return;
        // A copy, because PopAnswer destroys the front element while the text is still needed.
        const std::string answer = answers.front();
        // Carrier removes the answer itself when its code has arrived. Until then this branch is
        // entered on every frame and stopped by the resolving flag.
        if (answer.rfind("carrier ", 0) == 0) return Carrier(Trim(answer.substr(8)));
        if (answer.rfind("open ", 0) == 0) {
            // A journey begins only from the landing page, so the one before has to have closed
            // its screens.
            if (CurrentStep() != Landing) return;
            Say(answer);
            PopAnswer();
            account->OpenAccountModule(answer.substr(5), false, false, false, false, false, false);
            return AfterAnswer();
        }
        if (answer.rfind("show ", 0) == 0) {
            if (CurrentStep() != Landing) return;
            Say(answer);
            PopAnswer();
            const std::string type = answer.substr(5);
            // The answer has already been popped, so an unknown type is skipped with a warning and
            // not tried again.
            if (type != LandingPageType && type != OlderResetFormType)
                return Fail("only " + std::string(LandingPageType) + " and " + OlderResetFormType + " are shown on their own");
            shown = TBAccountStandInPanel::Make(type);
            // The panel is owned by this state and holds the handlers below. A strong pointer in
            // them would make a cycle that keeps both alive.
            std::weak_ptr<State> self = shared_from_this();
            // Makes a handler for a button: it closes the panel and, for true, goes on to the
            // account settings.
            const auto close = [self](bool openSettings) {
                return [self, openSettings](const TBAccountStandInPanel::Args&) {
                    auto alive = self.lock();
                    if (!alive || !alive->shown) return;
                    // The panel is closed but stays in `shown`, because the running handler
                    // belongs to it.
                    alive->shown->Close();
                    if (auto* module = Account::TBAccount::Instance(); module && openSettings)
                        module->OpenAccountModule("TBMyCenter", false, false, false, false, false, false);
                };
            };
            if (type == LandingPageType) {
                shown->On("AccountSettings", close(true));
            } else {
                // No step listens: the form only closes.
                shown->On("ResetPassword", close(false));
                shown->On("Close", close(false));
            }
            shown->Open();
            return AfterAnswer();
        }
        if (answer.rfind("wechat-app ", 0) == 0) {
            Say(answer);
            PopAnswer();
            // Any word other than "missing" makes the app installed. Without a simulated WeChat
            // the answer is passed over.
            if (auto weChat = sdk::wechat::SimulatedWeChat::Current()) weChat->SetWeChatAppInstalled(answer != "wechat-app missing");
            return AfterAnswer();
        }
        const auto words = Split(answer, ' ');
        if (words.size() < 2) {
            Fail("the answer '" + answer + "' names no panel and action");
            PopAnswer();
            return;
        }
        // After "scan" the panel is the second word, otherwise the first. There is no time limit
        // here: a panel that never opens shows up in Unfinished.
        auto* panel = TBAccountStandInPanel::FindOpen(words[0] == "scan" ? words[1] : words[0]);
        if (!panel) return;
        // A panel seen for the first time only starts the clock. It is answered once it has been
        // the one found for SettleSeconds, measured in unscaled time so that the game's time scale
        // doesn't matter.
        if (panel != seen) {
            seen = panel;
            seenType = panel->Type();
            seenAt = engine::Time::unscaledTime();
            return;
        }
        if (engine::Time::unscaledTime() - seenAt < SettleSeconds) return;
        if (words[0] == "scan") {
            PopAnswer();
            seen = nullptr;
            ScanBindingQRCode();
            return AfterAnswer();
        }
        // Cuts the arguments from the answer itself, behind the first two words and their two
        // spaces, so they may contain spaces: "TBAccountUIPanelProfile Continue Mia,5,F" leaves
        // "Mia,5,F". The action is raised by a later Poll, when the resolved arguments are there.
        if (!resolved) return Resolve(words.size() > 2 ? answer.substr(words[0].size() + words[1].size() + 2) : std::string());
        const auto args = *resolved;
        // Cleared so that the next answer resolves its own arguments instead of getting these.
        resolved.reset();
        // Removed before the panel handles the action, so an answer is played once, even if it is
        // refused.
        PopAnswer();
        seen = nullptr;
        Say(answer);
        if (!panel->Raise(words[1], args)) {
            fault = words[0] + " did not take " + words[1];
            Fail(fault);
        }
        AfterAnswer();
    }

    // Fills in the placeholders of one answer's arguments. An answer without arguments ends with
    // an empty list, which still counts as resolved. "{sms}" must be the last placeholder, because
    // the loop is left there and its callback fills that one argument only.
    void Resolve(const std::string& text) {
        if (resolving) return;
        resolving = true;
        auto args = Split(text, ',');
        for (size_t i = 0; i < args.size(); ++i) {
            const std::string arg = args[i];
            if (arg.rfind("{kid ", 0) == 0) {
                // Counts from 1: atoi stops at the closing brace, so "{kid 2}" gives 2 and picks
                // kids[1]. Anything below 1 becomes 1, and a number beyond the list gives "0".
                const size_t index = static_cast<size_t>(std::max(1, std::atoi(arg.substr(5).c_str())));
                auto* manager = Manager();
                const auto kids = manager ? manager->GetAllKidIds() : std::vector<int64_t>{};
                args[i] = index <= kids.size() ? std::to_string(kids[index - 1]) : "0";
            } else if (arg.rfind("{sms", 0) == 0) {
                // Drops the five characters of "{sms " and the closing brace: "{sms +861}" has ten
                // characters, and the four from position 5 are "+861". A plain "{sms}" is too
                // short for a number and falls back to the login identifier.
                std::string phone = arg.size() > 6 ? arg.substr(5, arg.size() - 6) : std::string();
                if (phone.empty())
                    if (auto* manager = Manager()) phone = manager->AccountUserData().data.userLoginIdentifier;
                std::weak_ptr<State> self = shared_from_this();
                AccountLoginRun::ReadSmsCode(phone, [self, args, i, phone](std::string code) {
                    auto alive = self.lock();
                    if (!alive) return;
                    // Cleared before the code is tested, so that after an empty one the next Poll
                    // asks again.
                    alive->resolving = false;
                    if (code.empty()) return Fail("no SMS code is waiting for " + AccountLoginRun::Masked(phone) + "; trying again");
                    auto filled = args;
                    filled[i] = code;
                    alive->resolved = filled;
                });
                return;
            }
        }
        resolving = false;
        resolved = args;
    }

    // "carrier PHONE": the simulated SIM card is valid and the carrier's login screen will agree
    // with a code the development account service issued for the number (never logged).
    void Carrier(const std::string& phone) {
        if (resolving) return;
        resolving = true;
        sdk::phonelogin::SimulatedPhoneLogin::ToggleValidSimCardStatus(true);
        std::weak_ptr<State> self = shared_from_this();
        ReadCarrierLoginCode(phone, [self, phone](std::string code) {
            auto alive = self.lock();
            if (!alive) return;
            alive->resolving = false;
            auto sim = sdk::phonelogin::SimulatedPhoneLogin::Current();
            // The answer is still at the front here, so returning is enough to have it tried
            // again.
            if (code.empty() || !sim) return Fail("the carrier gave no login code for " + AccountLoginRun::Masked(phone) + "; trying again");
            sim->ScriptCarrierScreen({{sdk::phonelogin::SimulatedPhoneLogin::CarrierAnswer::Kind::Agree, code}});
            Say("carrier " + AccountLoginRun::Masked(phone) + ": the SIM card is in and the carrier's screen will agree");
            // Still the same answer: while resolving was set, Poll could get no further than this
            // one.
            alive->PopAnswer();
            alive->AfterAnswer();
        });
    }

    // To be called after PopAnswer, since it judges by the queue being empty.
    void AfterAnswer() {
        if (answers.empty()) finishing = true;
    }

    void PopAnswer() {
        answers.pop_front();
        journeyOf.pop_front();
    }

    // Every answer's "{new phone}", "{new email}" and "{new email 2}" by the names the
    // development backend gives.
    void FillNewNames() {
        if (naming) return;
        naming = true;
        // All answers go out as one text, one per line, so that a placeholder used in several of
        // them is filled in a single request.
        std::string all;
        for (const auto& answer : answers) all += answer + '\n';
        std::weak_ptr<State> self = shared_from_this();
        AccountLoginRun::FillNewAccountNames(all, [self](std::string filled) {
            auto alive = self.lock();
            if (!alive) return;
            alive->naming = false;
            if (filled.empty()) return Fail("the development backend named no new account; asking again");
            std::istringstream lines(filled);
            // The lines are matched to the answers by position. This needs answers without line
            // breaks, and a queue that stays unchanged meanwhile, which holds because Poll plays
            // nothing until named is set.
            for (auto& answer : alive->answers) std::getline(lines, answer);
            alive->named = true;
        });
    }

    // Empty means that the run is complete. A refused action comes before anything else, then the
    // answer at the front of the queue with the reason it could not be played.
    std::string Unfinished() const {
        if (!fault.empty()) return fault;
        if (!answers.empty()) {
            const std::string& answer = answers.front();
            const std::string journey = journeys[journeyOf.front()];
            const auto words = Split(answer, ' ');
            if (answer.rfind("open ", 0) == 0 || answer.rfind("show ", 0) == 0)
                return journey + " never began '" + answer + "': the account screens of the journey before stayed open (" +
                       CurrentStep() + ")";
            if (words.size() >= 2 && words[0] != "carrier" && words[0] != "wechat-app") {
                const std::string& panel = words[0] == "scan" ? words[1] : words[0];
                // Tells three cases apart: the panel is open now, it was the last one waited on
                // and has closed since, or it was not the last one waited on. seenType is kept
                // when seen is cleared, which makes the second case possible.
                return journey + " waited for " + panel + " to take '" + answer + "', and it " +
                       (TBAccountStandInPanel::FindOpen(panel) ? "was still busy"
                                                           : seenType == panel ? "closed before it was answered" : "never opened") + " (the flow is at " + CurrentStep() + ")";
            }
            // Left for the carrier and wechat-app answers, which wait for no panel, and for those
            // with fewer than two words.
            return journey + " stopped before '" + answer + "'";
        }
        // Every answer played: a journey may leave its last screen up on purpose (to be looked at).
        return {};
    }
};

AccountJourneyRun::AccountJourneyRun(std::vector<std::string> journeys) : _state(std::make_shared<State>()) {
    // A journey with a mistake is logged and adds no answers, and the others still play. It keeps
    // its place in the list, so the stored indexes stay right.
    for (size_t i = 0; i < journeys.size(); ++i) {
        std::string error;
        for (auto& answer : Answers(journeys[i], error)) {
            _state->answers.push_back(answer);
            _state->journeyOf.push_back(i);
        }
        if (!error.empty()) Fail(error);
    }
    // Moved only after the loop, which still reads the names.
    _state->journeys = std::move(journeys);
    if (_state->journeys.empty()) _state->journeys.emplace_back("(none)");
    if (auto* runtime = engine::Runtime::Current()) {
        std::weak_ptr<State> weak = _state;
        // The work holds the state weakly and does nothing once the run is gone. Without a runtime
        // no work is added, the answers stay queued and Unfinished reports the first of them.
        _state->work = runtime->AddPhaseWork(engine::FramePhase::LateUpdate, [weak] {
            if (auto state = weak.lock()) state->Poll();
        });
    }
}

std::string AccountJourneyRun::Unfinished() const { return _state->Unfinished(); }

AccountJourneyRun::~AccountJourneyRun() {
    // The runtime may already have ended before the run, so it is asked for again instead of being
    // remembered.
    if (auto* runtime = engine::Runtime::Current(); runtime && _state->work) runtime->RemovePhaseWork(_state->work);
}

}  // namespace TB::QL
