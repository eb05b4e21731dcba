/*
 * Carries each account operation from the app's call to its answer. An operation parks its
 * callback in _codeCallbacks or in a slot of its own and sends through _request; the answer comes
 * back by OnRequestDone into RaiseOnRequestDone, which merges the profile, raises events and calls
 * the parked callback. Initialize has to run first, because it attaches that listener and restores
 * the stored record. The methods share _accountUserData, and its login token is also handed to
 * _accountSystemManager, so code that replaces or drops a login has to update both.
 */
#include "TBFramework/TBAccount/Core/TBAccountManager.h"

#include "TBFramework/TBAccount/Analytics/TBAccountAnalyticErrorController.h"
#include "TBFramework/TBAccount/Analytics/TBAccountAnalyticEvents.h"
#include "TBFramework/TBAccount/Analytics/TBAccountAnalyticsErrorEvents.h"
#include "TBFramework/TBAccount/API/TBAccountAPIResponseCodes.h"
#include "TBFramework/TBAccount/Core/TBAccountLogger.h"
#include "TBFramework/TBAnalytics/TBAnalytics.h"
#include "TBFramework/testmode/TBBaseTestMode.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/io/ProtectedPrefs.h"
#include "engine/text/Utf.h"

namespace TB::Account::Core {
namespace {

using API::TBAccountUserData;
using Analytics::TBAccountAnalyticEvents;
using TB::Analytics::TBAnalytics;

void Say(const std::string& text) { TBAccountLogger::Log(TBAccountManager::ClassName, text); }

// Counts as off when Instance() gives null, so callers need no check of their own.
bool IsTestModeOn() {
    auto* testMode = Base::TBBaseTestMode::Instance();
    return testMode && testMode->IsEnabled();
}

// The record as the log may show it: without its token and login keys.
std::string RecordForLog(TBAccountUserData record) {
    // The record came in by value, so masking leaves the live token alone. An empty token stays
    // empty, which lets the log still show whether there was one.
    record.AuthorizationToken = record.AuthorizationToken.empty() ? "" : "***";
    return TBAccountLogger::WithoutLoginKeys(engine::Json::ToJson(record, true));
}

// The call types whose successful answer logs the user in (or keeps them logged in).
bool LogsUserIn(TBAccountAPICallType callType, int code) {
    using T = TBAccountAPICallType;
    // MobileRegisterSuccess counts for the two combined mobile login and register kinds alone.
    // LoginRegisterMobile with this code gives true, while LoginWithMobileNumber with the same
    // code gives false.
    if (code == TBAccountAPIResponseCodes::MobileRegisterSuccess)
        return callType == T::LoginRegisterMobile || callType == T::LoginRegisterMobileOnEditor;
    if (code != TBAccountAPIResponseCodes::Success) return false;
    // A kind missing from this list still gets its answer handled, but does not set the login
    // flag. BindToThirdParty, for example, merges a profile on success and leaves the flag as it
    // was.
    switch (callType) {
        case T::Register:
        case T::LoginRegisterEmail:
        case T::UpdateKidProfile:
        case T::RefreshUserProfileInformation:
        case T::LoginRegisterMobile:
        case T::LoginWithMobileNumber:
        case T::LoginWithToken:
        case T::LoginRegisterMobileOnEditor: return true;
        default: return false;
    }
}

}  // namespace

// The request object receives a reference to a manager that is still being built:
// _accountSystemManager is declared after _request and does not exist yet, so the request's
// constructor must not call back into the manager. _accountUserData is declared first and is ready
// for both.
TBAccountManager::TBAccountManager()
    : _request(std::make_unique<API::TBAccountAPIRequest>(*this)), _accountSystemManager(_accountUserData) {}

TBAccountManager::~TBAccountManager() = default;

void TBAccountManager::Initialize() {
    if (_isInitialized) return;
    // Set before the load, because LoadTBAccountData can raise OnActiveKidChanged, and a listener
    // asking IsUserLoggedIn at that moment would otherwise be told false. It also keeps a second
    // call from adding the request listener twice, which would handle each answer twice.
    _isInitialized = true;
    Say("Initializing");
    _request->OnRequestDone.Add(engine::Bind(this, &TBAccountManager::RaiseOnRequestDone));
    LoadTBAccountData();
}

// Derived from the profile at each call, so the type can change when an answer is merged. With
// both an e-mail and a phone number present, the e-mail decides.
TBAccountManager::LoginTypes TBAccountManager::GetAccountType() const {
    const auto& profile = _accountUserData.data;
    if (!engine::Utf::IsBlank(profile.email)) return LoginTypes::Email;
    if (!engine::Utf::IsBlank(profile.phoneNumber)) return LoginTypes::PhoneNumber;
    return LoginTypes::None;
}

std::string TBAccountManager::GetAccountToken() { return _accountSystemManager.GetAccountToken(GetAccountType()); }

// The account type picks which login is asked about, so the result depends on the profile as well
// as on the token. Before Initialize it is false.
bool TBAccountManager::IsUserLoggedIn() { return _isInitialized && _accountSystemManager.IsUserLoggedIn(GetAccountType()); }

std::vector<int64_t> TBAccountManager::GetAllKidIds() {
    std::vector<int64_t> ids;
    if (!IsUserLoggedIn()) return ids;
    for (const auto& kid : _accountUserData.data.kidProfileDatas) ids.push_back(kid.id);
    return ids;
}

void TBAccountManager::CheckOneClickLoginEligibility(std::function<void()> callback) {
    _accountSystemManager.CheckOneClickLoginEligibility(std::move(callback));
}

// Reads into a separate record first and moves it into place only after parsing succeeded, so
// unreadable text leaves the current record as it was.
void TBAccountManager::LoadTBAccountData() {
    if (!engine::PlayerPrefs::HasKey(StorageKey)) {
        Say("No account data to load");
        return;
    }
    TBAccountUserData stored;
    std::string error;
    if (!engine::Json::FromJson(engine::PlayerPrefs::GetString(StorageKey, ""), stored, &error)) {
        // Left in place: the next write replaces it; nothing is restored from it.
        TBAccountLogger::LogError(ClassName, "The stored account data cannot be read, no login is restored: " +
                                                 engine::Json::ErrorWithoutExcerpt(error));
        return;
    }
    // A token that is not in sealed form is taken as it stands and gets sealed by the next write.
    // A sealed one that cannot be opened becomes empty, while the rest of the record is still
    // restored.
    if (engine::ProtectedPrefs::IsSealed(stored.AuthorizationToken)) {
        stored.AuthorizationToken = engine::ProtectedPrefs::OpenValue(TokenSealName, stored.AuthorizationToken).value_or("");
    }
    _accountUserData = std::move(stored);
    const auto& kids = _accountUserData.data.kidProfileDatas;
    // The first kid stands in when the stored ActiveKidId matches none. With kids 11 and 12, a
    // stored 12 stays 12, and a stored 99 becomes 11. SetActiveKid also fills the current kid
    // profile, writes the record back and raises OnActiveKidChanged during Initialize.
    if (!kids.empty()) {
        int64_t active = kids.front().id;
        for (const auto& kid : kids)
            if (kid.id == _accountUserData.ActiveKidId) active = kid.id;
        SetActiveKid(active);
    }
    Say("Account data was been loaded");
}

void TBAccountManager::SaveTBAccountData() {
    // Sealing works on a copy, so the record in memory keeps the usable token.
    TBAccountUserData stored = _accountUserData;
    if (!stored.AuthorizationToken.empty()) {
        // When sealing fails, an empty token is written in its place: the plain token must not
        // reach the preferences. The running session keeps its token, but the next start restores
        // the record without one.
        auto sealed = engine::ProtectedPrefs::SealValue(TokenSealName, stored.AuthorizationToken);
        if (!sealed) TBAccountLogger::LogError(ClassName, "The account token cannot be sealed; the login is stored without it.");
        stored.AuthorizationToken = sealed.value_or("");
    }
    engine::PlayerPrefs::SetString(StorageKey, engine::Json::ToJson(stored));
    engine::PlayerPrefs::Save();
}

// _currentKidProfileData is a copy of the kid's entry, not a reference, so a merge that changes
// the kids has to refresh it, as UpdateUserProfileData does. The write comes before the event, so
// listeners run when the new choice is already stored.
void TBAccountManager::SetActiveKid(int64_t kidId) {
    _accountUserData.ActiveKidId = kidId;
    for (const auto& kid : _accountUserData.data.kidProfileDatas)
        if (kid.id == kidId) _currentKidProfileData = kid;
    SaveTBAccountData();
    OnActiveKidChanged.Invoke(kidId);
}

void TBAccountManager::UpdateUserProfileData(const std::string& answerText) {
    if (answerText.empty()) return;
    std::string error;
    // Parses straight into the live record instead of a fresh one, because the login flag and the
    // active kid set earlier are needed further down.
    if (!engine::Json::FromJson(answerText, _accountUserData, &error)) {
        TBAccountLogger::LogError(ClassName, "The profile in the answer cannot be read: " + engine::Json::ErrorWithoutExcerpt(error));
        return;
    }
    auto& record = _accountUserData;
    // These fields of the record repeat values from the profile, so they are copied again after
    // each merge to keep the two in step.
    record.Email = record.data.email;
    record.MobileNumber = record.data.phoneNumber;
    record.Region = record.data.region;
    record.CountryCode = record.data.countryCode;
    if (!record.data.kidProfileDatas.empty()) {
        // Emptied before the search, so a kid that is gone from the new list does not linger as
        // the current one.
        _currentKidProfileData = {};
        for (const auto& kid : record.data.kidProfileDatas)
            if (kid.id == record.ActiveKidId) _currentKidProfileData = kid;
    }
    TBAccountAnalyticEvents::SendSetUserIdEvent();
    if (IsTestModeOn()) {
        Say("Updating user profile data with the following data from backend (Expand to see more details)\n" +
            TBAccountLogger::WithoutLoginKeys(answerText));
        Say("Updated user profile data complete (Expand to see more details)\n" + RecordForLog(record));
    } else {
        Say("Updating user profile data with the following data from backend: " + TBAccountLogger::WithoutLoginKeys(answerText));
    }
    // Stored with the merge, so a profile an answer brought is never lost to a later failure.
    if (record.IsUserLogIn) SaveTBAccountData();
}

// The logged-in property is sent in both states, so a logout turns it to false. The user id goes
// out only while logged in, since the record has no user otherwise.
void TBAccountManager::UpdateLoginStatusAnalyticsProperties() {
    const bool loggedIn = IsUserLoggedIn();
    if (loggedIn) TBAnalytics::Instance().SensorsData().Login(_accountUserData.data.id);
    TBAnalytics::Instance().Mixpanel().RegisterSuperProperty(TBAccountAnalyticEvents::ParameterLoggedIn, loggedIn);
}

// The kind passed here has to be the call type the request later answers with, because AnswerCode
// looks the callback up by it. Before Initialize the callback is dropped without being called.
bool TBAccountManager::Pending(TBAccountAPICallType callType, CodeCallback callback) {
    if (!_isInitialized) return false;
    _codeCallbacks[callType] = std::move(callback);
    return true;
}

// Does nothing when no callback was parked or an empty one was passed, so callers may leave it
// out. The entry stays in the map until the next request of its kind replaces it.
void TBAccountManager::AnswerCode(TBAccountAPICallType callType, int code) {
    const auto it = _codeCallbacks.find(callType);
    if (it == _codeCallbacks.end() || !it->second) return;
    // A copy: the callback may send the next request of its kind.
    const auto callback = it->second;
    callback(code);
}

void TBAccountManager::LoginWithEmail(const std::string& email, const std::string& password, CodeCallback callback) {
    if (Pending(TBAccountAPICallType::LoginRegisterEmail, std::move(callback))) _request->LoginWithEmail(email, password);
}

void TBAccountManager::RegisterNewAccountWithEmail(const std::string& email, const std::string& password,
                                                   bool registerForNewsletter, CodeCallback callback) {
    if (Pending(TBAccountAPICallType::Register, std::move(callback)))
        _request->RegisterNewEmailAccount(email, password, registerForNewsletter);
}

void TBAccountManager::ForgotPasswordWithEmail(const std::string& email, CodeCallback callback) {
    if (Pending(TBAccountAPICallType::ResetPassword, std::move(callback))) _request->ForgotPasswordWithEmail(email);
}

void TBAccountManager::SendValidationCode(const std::string& phoneNumber, TBAccountAPIValidationCodeType type,
                                          CodeCallback callback) {
    if (Pending(TBAccountAPICallType::ValidationCode, std::move(callback))) _request->SendValidationCode(phoneNumber, type);
}

void TBAccountManager::LoginMobileNumber(const std::string& phoneNumber, const std::string& validationCode,
                                         CodeCallback callback) {
    if (Pending(TBAccountAPICallType::LoginWithMobileNumber, std::move(callback)))
        _request->LoginWithMobileNumber(phoneNumber, validationCode);
}

// Parks under LoginRegisterMobileOnEditor, while the login-code variant uses LoginRegisterMobile.
// The two therefore keep separate callbacks, though RaiseOnRequestDone handles their answers
// alike.
void TBAccountManager::LoginOrSignupMobilePhone(const std::string& phoneNumber, const std::string& validationCode,
                                                const std::string& platformName, const std::string& bindingData,
                                                CodeCallback callback) {
    if (Pending(TBAccountAPICallType::LoginRegisterMobileOnEditor, std::move(callback)))
        _request->LoginRegisterWithMobileNumber(phoneNumber, validationCode, platformName, bindingData);
}

void TBAccountManager::LoginOrSignupMobilePhoneWithLoginCode(const std::string& loginCode, const std::string& platformName,
                                                             const std::string& bindingData, CodeCallback callback) {
    if (Pending(TBAccountAPICallType::LoginRegisterMobile, std::move(callback)))
        _request->LoginRegisterWithLoginCode(loginCode, platformName, bindingData);
}

// Has its own slot because the callback takes a bool besides the code, which _codeCallbacks cannot
// hold. UpdatePassword and FetchQrCodeWebUrl keep theirs apart for the same reason.
void TBAccountManager::CheckIfAccountExist(const std::string& phoneNumber, ExistCallback callback) {
    if (!_isInitialized) return;
    _existCallback = std::move(callback);
    _request->CheckIfAccountExist(phoneNumber);
}

void TBAccountManager::UpdateKidProfile(int64_t kidId, const std::string& name, int32_t age, const std::string& gender,
                                        CodeCallback callback) {
    if (!Pending(TBAccountAPICallType::UpdateKidProfile, std::move(callback))) return;
    Say("UpdateUserProfileInformation");
    _request->AddOrUpdateKidProfile(kidId, name, age, gender);
}

void TBAccountManager::UpdateAccountEmail(const std::string& newEmail, const std::string& password, CodeCallback callback) {
    if (Pending(TBAccountAPICallType::UpdateEmail, std::move(callback))) _request->UpdateEmailAccount(newEmail, password);
}

void TBAccountManager::UpdatePassword(AddressCallback callback) {
    if (!_isInitialized) return;
    _updatePasswordCallback = std::move(callback);
    _request->UpdatePassword();
}

void TBAccountManager::DeleteAccount(const std::string& password, CodeCallback callback) {
    if (Pending(TBAccountAPICallType::DeleteAccount, std::move(callback))) _request->DeleteEmailAccount(password);
}

void TBAccountManager::DeleteAccountMobileNumber(const std::string& validationCode, CodeCallback callback) {
    if (Pending(TBAccountAPICallType::DeleteAccountMobileNumber, std::move(callback)))
        _request->DeleteAccountMobileNumber(validationCode);
}

void TBAccountManager::FetchQrCodeWebUrl(const std::string& channel, UrlCallback callback) {
    if (!_isInitialized) return;
    _fetchQrCodeWebUrlCallback = std::move(callback);
    _request->FetchQrCodeWebUrl(channel);
}

// The user is identified by userLoginIdentifier from the record as it stands at the time of the
// call, so a profile has to be merged beforehand.
void TBAccountManager::BindToThirdParty(const std::string& platformName, const std::string& bindingData,
                                        const std::string& validationCode, CodeCallback callback) {
    if (Pending(TBAccountAPICallType::BindToThirdParty, std::move(callback)))
        _request->BindToThirdParty(_accountUserData.data.userLoginIdentifier, platformName, bindingData, validationCode);
}

void TBAccountManager::UnbindFromThirdPartyLoginProvider(const std::string& platformName, CodeCallback callback) {
    if (!_isInitialized || !IsUserLoggedIn()) return;
    // The result can be ignored, because the guard above has already established that the manager
    // is initialized.
    Pending(TBAccountAPICallType::UnbindFromThirdParty, std::move(callback));
    _request->UnbindFromThirdParty(_accountUserData.data.userLoginIdentifier, platformName);
}

// The token goes to _accountSystemManager before the request is sent. It does not enter the record
// here; that happens through the merge when the answer succeeds.
void TBAccountManager::LoginWithToken(const std::string& token, Base::TBBaseRegion region, TokenLoginCallback callback) {
    _loginWithTokenCallback = std::move(callback);
    _accountSystemManager.SetToken(token);
    _request->LoginWithToken(token, region);
}

// Takes no callback: the outcome is reported by OnAccountDataRefreshSucceeded or
// OnAccountDataRefreshFailed, and without a login neither is raised.
void TBAccountManager::RefreshAccountData() {
    if (!IsUserLoggedIn()) return;
    Say("Refreshing User Data.");
    _request->RefreshUserProfileInformation();
}

void TBAccountManager::LogOut() {
    if (!_isInitialized) return;
    // Both logout events are logged while the record still holds the user; the clear below empties
    // it. OnLogOut comes last, so its listeners find the login already gone.
    TBAnalytics::Instance().SensorsData().LogEvent(TBAccountAnalyticEvents::EventLogout);
    TBAnalytics::Instance().EngineAnalytics().LogEvent(TBAccountAnalyticEvents::EventLogout);
    ClearLocalAccountUserData();
    OnLogOut.Invoke();
}

// The record is emptied before the analytics update, which reads it to decide the login state.
// Resetting _hasInitialUserData makes the next profile count as the first again. Deleting the key
// keeps the next start from restoring the login. Parked callbacks are not touched.
void TBAccountManager::ClearLocalAccountUserData() {
    _hasInitialUserData = false;
    _accountSystemManager.ClearToken();
    _accountUserData = TBAccountUserData{};
    _currentKidProfileData = API::KidProfileData{};
    UpdateLoginStatusAnalyticsProperties();
    engine::PlayerPrefs::DeleteKey(StorageKey);
    engine::PlayerPrefs::Save();
}

// Parses into a record of its own, so the check can run before the merge without changing the live
// data. Empty or unreadable text counts as not suspended.
bool TBAccountManager::CheckIfAccountIsSuspended(const std::string& text) {
    if (text.empty()) return false;
    TBAccountUserData answer;
    return engine::Json::FromJson(text, answer) && answer.data.isSuspended;
}

void TBAccountManager::HandleOnAccountIsSuspended() {
    // Raised before LogOut, so listeners can still read whose account it is. They hear OnLogOut
    // afterwards.
    OnAccountIsSuspended.Invoke();
    Say("Account is suspended");
    LogOut();
}

// The order matters: the merge brings in the token that SetToken hands on, and both are needed
// before the login state is reported to analytics. The first kid in the list becomes active
// whatever was active before: with kids 21 and 22 it is 21. The caller raises the login or
// registration event after this returns.
void TBAccountManager::HandleOnInitialUserDataReceived(const std::string& text) {
    UpdateUserProfileData(text);
    _accountSystemManager.SetToken(_accountUserData.AuthorizationToken);
    UpdateLoginStatusAnalyticsProperties();
    _hasInitialUserData = true;
    if (!_accountUserData.data.kidProfileDatas.empty()) SetActiveKid(_accountUserData.data.kidProfileDatas.front().id);
    OnAccountDataRefreshSucceeded.Invoke(true);
}

void TBAccountManager::RaiseOnRequestDone(TBAccountAPICallType callType, const API::TBAccountAPIResponse& response,
                                          const std::string& text) {
    using T = TBAccountAPICallType;
    using Codes = TBAccountAPIResponseCodes;
    const int code = response.code;
    Say(std::string("RaiseOnRequestDone : ") + ToString(callType) + " - " + std::to_string(code));
    // The record is written once the answer's profile is in it (the merge writes it), so what
    // the answer brought is stored together with the login.
    if (LogsUserIn(callType, code)) _accountUserData.IsUserLogIn = true;
    // Worked out for each kind before the switch, because the login cases have to turn a suspended
    // account away before its profile is merged.
    const bool suspended = CheckIfAccountIsSuspended(text);
    switch (callType) {
        case T::Register:
            if (code == Codes::Success) {
                HandleOnInitialUserDataReceived(text);
                OnRegistrationComplete.Invoke();
            }
            AnswerCode(callType, code);
            break;
        case T::LoginRegisterEmail:
        case T::LoginWithMobileNumber:
            // A suspended account ends here: the parked callback is not called, and the news goes
            // out through OnAccountIsSuspended and OnLogOut.
            if (suspended) {
                HandleOnAccountIsSuspended();
                break;
            }
            if (code == Codes::Success) {
                HandleOnInitialUserDataReceived(text);
                OnLoginComplete.Invoke();
            }
            AnswerCode(callType, code);
            break;
        case T::LoginRegisterMobile:
        case T::LoginRegisterMobileOnEditor:
            Say("HandleMobileLoginRegisterComplete: " + TBAccountLogger::WithoutLoginKeys(text));
            if (suspended) {
                HandleOnAccountIsSuspended();
                break;
            }
            // The code tells a new account from an existing one: MobileRegisterSuccess raises
            // OnRegistrationComplete, Success raises OnLoginComplete. Other codes change nothing
            // and only reach the callback.
            if (code == Codes::MobileRegisterSuccess) {
                HandleOnInitialUserDataReceived(text);
                OnRegistrationComplete.Invoke();
            } else if (code == Codes::Success) {
                HandleOnInitialUserDataReceived(text);
                OnLoginComplete.Invoke();
            }
            AnswerCode(callType, code);
            break;
        case T::LoginWithToken: {
            // Taken out of its slot before anything is called, so a callback or listener that
            // starts another token login can park a new one without it being wiped here.
            auto callback = std::move(_loginWithTokenCallback);
            _loginWithTokenCallback = nullptr;
            if (suspended) {
                HandleOnAccountIsSuspended();
                // The caller is given AccountIsSuspended instead of the answer's own code, which
                // may well be Success.
                if (callback) callback(false, Codes::AccountIsSuspended);
            } else if (code != Codes::Success) {
                // LoginWithToken handed the token over before it was checked, so a refusal has to
                // take it back.
                _accountSystemManager.ClearToken();
                if (callback) callback(false, code);
            } else {
                HandleOnInitialUserDataReceived(text);
                OnLoginComplete.Invoke();
                if (callback) callback(true, Codes::Success);
            }
            break;
        }
        case T::RefreshUserProfileInformation:
            if (code != Codes::Success) {
                TBAccountLogger::LogError(ClassName, "Problem fetching account data: " + std::to_string(code));
                Analytics::TBAccountAnalyticErrorController::SendAnalyticsErrorEvent(
                    Analytics::TBAccountAnalyticsErrorEvents::RefreshUserDataError, code);
                OnAccountDataRefreshFailed.Invoke(code);
                break;
            }
            // Unlike a login, a refresh does not go through HandleOnInitialUserDataReceived, so
            // the kid the user chose stays active.
            UpdateUserProfileData(text);
            Say("Account User Data Received.");
            {
                // Read before the flag is set. After a start with a stored login, the first
                // refresh reports true and the second false; a logout in between makes it true
                // again.
                const bool first = !_hasInitialUserData;
                _hasInitialUserData = true;
                OnAccountDataRefreshSucceeded.Invoke(first);
            }
            // Checked last here, so listeners get the refreshed data first and then the suspension
            // with its logout.
            if (suspended) HandleOnAccountIsSuspended();
            break;
        case T::UpdateKidProfile:
            if (code == Codes::Success) {
                UpdateUserProfileData(text);
                OnKidProfileDataChanged.Invoke();
            }
            AnswerCode(callType, code);
            break;
        case T::BindToThirdParty:
        case T::UnbindFromThirdParty:
            if (code == Codes::Success) UpdateUserProfileData(text);
            AnswerCode(callType, code);
            break;
        case T::UpdatePassword:
            // Calls a copy, so the callback may request another address and replace the slot while
            // it runs. The address is passed on success only; otherwise the caller gets the code
            // and no value.
            if (auto callback = _updatePasswordCallback) {
                callback(code, code == Codes::Success ? std::optional<std::string>(response.data.url) : std::nullopt);
            }
            break;
        case T::FetchQrCodeWebUrl:
            if (auto callback = _fetchQrCodeWebUrlCallback) {
                callback(code == Codes::Success ? std::optional<std::string>(response.data.url) : std::nullopt);
            }
            break;
        case T::CheckIfAccountExist:
            if (auto callback = _existCallback) {
                API::TBAccountExistData exist;
                // A failed request reports false together with its code, so callers should look at
                // the code before reading false as a missing account.
                if (code != Codes::Success || text.empty() || !engine::Json::FromJson(text, exist)) {
                    callback(code, false);
                } else {
                    callback(Codes::Success, exist.data.exist);
                }
            }
            break;
        case T::ResetPassword:
        case T::ValidationCode:
        case T::UpdateEmail:
        case T::DeleteAccount:
        // These kinds leave the record and the events alone; what follows from the code is up to
        // the caller.
        case T::DeleteAccountMobileNumber: AnswerCode(callType, code); break;
        // Listed by name instead of under a default, so compilers that check enum switches can
        // point out a call type added later.
        case T::Unknown:
        case T::RegisterVerifyInputInformation: break;
    }
}

}  // namespace TB::Account::Core
