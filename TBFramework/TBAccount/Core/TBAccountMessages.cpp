/*
 * Gives the account screens their texts in the app's language, looked up by the message itself as
 * key. The fixed messages from All() are fetched together on the first GetLocalizedMessage and
 * then served from one shared table, while GetCustomMessageLocalization asks the language manager
 * at each call.
 */
#include "TBFramework/TBAccount/Core/TBAccountMessages.h"

#include <map>
#include <vector>

#include "TBFramework/TBBase/Language/TBBaseLanguageManager.h"
#include "engine/text/Replace.h"
#include "engine/core/StaticState.h"

namespace TB::Account::Core {

namespace {

using M = TBAccountMessages;

// The registered reset empties the table instead of replacing it, so references to it stay valid,
// and an empty table is the sign for GetLocalizedMessage to fill it again.
std::map<std::string, std::string>& Table() {
    static std::map<std::string, std::string> table;
    static const engine::StaticStateReset reset("TB::Account::Core::TBAccountMessages", [] { table.clear(); });
    return table;
}

}  // namespace

// Turns a backslash followed by the letter n, two characters, into one line feed: the four
// characters a\nb become three.
std::string TBAccountMessages::ConvertLiteralLineFeeds(const std::string& text) { return engine::ReplaceAll(text, "\\n", "\n"); }

// A message has to be listed here to be translated by GetLocalizedMessage; one left out comes back
// as it was passed in.
const std::vector<const char*>& TBAccountMessages::All() {
    static const std::vector<const char*> all = {
        M::OK, M::Close, M::SomethingWentWrong, M::Delete, M::Cancel, M::Account, M::SignUpLogIn, M::NoInternet, M::WooHoo,
        M::Xiaomi, M::Huawei, M::XiaomiAccount, M::HuaweiAccount, M::CorruptedAccountData, M::AccountSuspended,
        M::CheckEmailToCompleteRegistration, M::PasswordIncorrect, M::PasswordLength, M::EmailInUse, M::CouldNotVerifyDetails,
        M::EnterValidEmail, M::EnterValidMobileNumber, M::VerifyEmailToLogIn, M::MobileNumberDoesNotExist, M::AccountComplete,
        M::LoggedIn, M::RequestNewCode, M::TryAgainAfter, M::ValidationCodeExpired, M::IncorrectValidationCode, M::SMSSent,
        M::FailedToCreateAccount, M::PlatformLogIn, M::CheckEmailToVerifyNewEmail, M::AccountNotVerified,
        M::CreateEmailAccount, M::PasswordLinkExpired, M::CheckEmailToDeleteAccount, M::DeleteMobileNumberSuccessMessage,
        M::DeleteMobileNumberWarningMessage, M::AccountPermanentlyDeleted, M::DeleteAccountWarningMessage,
        M::CheckEmailToResetPassword, M::Age, M::ID, M::ConfirmLogOut, M::ConfirmSwitchProfile, M::ProfileLimitReached,
        M::CheckNetworkConnection, M::BindingSuccessful, M::BindingFailed, M::UnlinkingSuccessful, M::UnbindingFailed,
        M::AuthorizationFailed, M::AlreadyLinkedToThirdParty, M::ThirdPartyAlreadyBound, M::WelcomeBack,
        M::PhotoPermissionRequired, M::OneClickLoginAgreement, M::AcceptTermsAndPrivacy, M::NotLoggedInContinue,
        M::ContinueLogin, M::Exit, M::RequestCode};
    return all;
}

std::string TBAccountMessages::GetLocalizedMessage(const std::string& targetMessage) {
    auto& table = Table();
    if (table.empty()) {
        auto& language = Base::TBBaseLanguageManager::Instance();
        // Texts are kept as fetched at this moment; later lookups do not ask the language manager
        // until the table has been emptied.
        for (const char* message : All()) table[message] = language.GetModuleLocalizedText(ModuleKey, message, false);
    }
    const auto found = table.find(targetMessage);
    // An unknown message is its own fallback, so callers get readable text instead of an empty
    // string.
    return found == table.end() ? targetMessage : found->second;
}

// Suits strings outside the fixed list, since nothing is cached. Pass literal as true when the
// text spells its line breaks out as backslash and n.
std::string TBAccountMessages::GetCustomMessageLocalization(const std::string& referenceString, bool literal) {
    const std::string text = Base::TBBaseLanguageManager::Instance().GetModuleLocalizedText(ModuleKey, referenceString, true);
    return literal ? ConvertLiteralLineFeeds(text) : text;
}

}  // namespace TB::Account::Core
