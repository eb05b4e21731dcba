/*
 * Names the account screens' English texts as compile-time C strings and declares the static
 * lookups that translate them. A constant goes into GetLocalizedMessage as the key, and the
 * translation comes back as a new string. Some texts hold bracketed placeholders, rich-text tags
 * or backslash-n pairs; these belong to the key, so they are filled in or converted only after the
 * lookup. Rewording a constant changes its key, so the language files have to change with it, or
 * the text falls back to English.
 */
#pragma once

#include <vector>
#include <string>
#include <string_view>

namespace TB::Account::Core {

// The account module's user-facing texts, each named by its English source text, which is also
// the key of its translation in the module's language files ("TBAccount"). The table is read
// from the language manager on first use and kept for the run. Main thread only.
class TBAccountMessages {
public:
    // TBAccount::Initialize passes this key when it asks for the texts, and compares it with the
    // key in each language-loaded notice to pick out its own module. Both uses need the same
    // spelling, case included.
    static constexpr const char* ModuleKey = "TBAccount";

    // These are plain character pointers: == between two of them compares addresses, not wording.
    // Compare through std::string or std::string_view when the text itself matters.
    static constexpr const char* OK = "OK";
    static constexpr const char* Close = "Close";
    static constexpr const char* SomethingWentWrong = "Something went wrong, please try again.";
    static constexpr const char* Delete = "Delete";
    static constexpr const char* Cancel = "Cancel";
    static constexpr const char* Account = "Account";
    static constexpr const char* SignUpLogIn = "Sign Up | Log In";
    static constexpr const char* NoInternet = "An error occurred, please check your internet connection and try again.";
    static constexpr const char* WooHoo = "Woo hoo!";
    static constexpr const char* Xiaomi = "Xiaomi";
    static constexpr const char* Huawei = "Huawei";
    static constexpr const char* XiaomiAccount = "Xiaomi Account";
    static constexpr const char* HuaweiAccount = "Huawei Account";
    static constexpr const char* CorruptedAccountData = "Corrupted account data.";
    static constexpr const char* AccountSuspended = "Your account has been suspended";
    static constexpr const char* CheckEmailToCompleteRegistration = "Check your email to complete your account registration";
    static constexpr const char* PasswordIncorrect = "Your password is incorrect";
    // The limits 8 and 20 are only words in this sentence. Changing a password length check does
    // not change them, and a new number here also makes a new key.
    static constexpr const char* PasswordLength = "Password must be between 8-20 characters long";
    static constexpr const char* EmailInUse = "This email address is already in use with a Tobrik account.";
    static constexpr const char* CouldNotVerifyDetails =
        "We couldn't verify your details, please check that your email address is correct and try again.";
    static constexpr const char* EnterValidEmail = "Please enter a valid email address";
    static constexpr const char* EnterValidMobileNumber = "Please enter a valid mobile number";
    static constexpr const char* VerifyEmailToLogIn = "Login unsuccessful. Please verify your email address to log in.";
    static constexpr const char* MobileNumberDoesNotExist = "This mobile number does not exist.";
    static constexpr const char* AccountComplete = "Hooray! Your account is complete.";
    static constexpr const char* LoggedIn = "You have logged in!";
    static constexpr const char* RequestNewCode = "Request new code";
    // Look the text up with [Time] still in it, then replace the placeholder in the result. With
    // 30 filled in first, "Try again after 30 seconds" matches no key and would come back
    // untranslated.
    static constexpr const char* TryAgainAfter = "Try again after [Time] seconds";
    static constexpr const char* ValidationCodeExpired = "Validation code expired. Please try again.";
    static constexpr const char* IncorrectValidationCode = "Incorrect validation code, please try again.";
    // The two literals are joined by the compiler into one key. [MobileNumber] stands at the very
    // end, but a translation may place it elsewhere, so replace it by name and not by position.
    static constexpr const char* SMSSent =
        "An SMS message with a verification code was sent to the mobile number: [MobileNumber]";
    static constexpr const char* FailedToCreateAccount = "Failed to create the Tobrik account.";
    static constexpr const char* PlatformLogIn = "[Platform] log in";
    static constexpr const char* CheckEmailToVerifyNewEmail = "Check your email to verify your new email address";
    static constexpr const char* AccountNotVerified =
        "You account is not verified. You need to verify your email address before making any changes to your account.";
    static constexpr const char* CreateEmailAccount = "Create Email Account";
    static constexpr const char* PasswordLinkExpired = "The link for updating you password is expired. Please try again.";
    static constexpr const char* CheckEmailToDeleteAccount = "Check your email to complete this process and delete your account";
    // The doubled backslash puts two characters, a backslash and an n, into the string, not a line
    // feed. The key therefore has to be looked up in this form, and ConvertLiteralLineFeeds is
    // applied to the translation afterwards. The pieces are joined with nothing between them, so
    // the space that ends "sign in with " is what separates it from "the account."
    static constexpr const char* DeleteMobileNumberSuccessMessage =
        "<size=70><b>Your Tobrik Account has been deleted</b></size>\\n\\n"
        "<size=60>The following information will become unrecoverable:</size>\\n\\n"
        "<size=60><color=grey>1. Profile Information\\n2. Linked Accounts</color></size>\\n\\n"
        "<size=60>Your Tobrik account will be logged out from all devices. You will no longer be able to sign in with "
        "the account.</size>";
    // A bold title followed by the same body, character for character, as
    // DeleteAccountWarningMessage. The two are separate keys, so a change to the shared wording
    // has to be made in both, and in both translations. The grey colour tag opens in one literal
    // and closes in the next; keep the pair together when moving lines.
    static constexpr const char* DeleteMobileNumberWarningMessage =
        "<size=80><b>Your account will be permanently deleted</b></size>\\n\\n"
        "<size=60><color=grey>You will no longer be able to log in with this account.\\n"
        "Its data and everything tied to it will be deleted permanently and cannot be restored.</color></size>\\n\\n"
        "<size=60>Do you want to delete your account?</size>";
    // The title of the message above without its size and bold tags. It is a key of its own: a
    // translation of the tagged message does not supply this one.
    static constexpr const char* AccountPermanentlyDeleted = "Your account will be permanently deleted";
    // The body alone, for use where the title is shown separately. Like the longer messages above,
    // it carries backslash-n pairs that need converting after the lookup.
    static constexpr const char* DeleteAccountWarningMessage =
        "<size=60><color=grey>You will no longer be able to log in with this account.\\n"
        "Its data and everything tied to it will be deleted permanently and cannot be restored.</color></size>\\n\\n"
        "<size=60>Do you want to delete your account?</size>";
    static constexpr const char* CheckEmailToResetPassword = "Check your email to finish resetting your password.";
    static constexpr const char* Age = "Age:";
    static constexpr const char* ID = "ID:";
    static constexpr const char* ConfirmLogOut = "Are you sure you want to log out?";
    static constexpr const char* ConfirmSwitchProfile = "Are you sure you want to switch to this profile?";
    static constexpr const char* ProfileLimitReached = "Unable to create a new profile, you have reached the profile limit.";
    static constexpr const char* CheckNetworkConnection = "Please check your network connection";
    static constexpr const char* BindingSuccessful = "Account binding successful!";
    static constexpr const char* BindingFailed =
        "Account binding failed. Please check your internet connection, restart your app and try again.";
    static constexpr const char* UnlinkingSuccessful = "Account unlinking successful!";
    static constexpr const char* UnbindingFailed =
        "Account unbinding failed. Please check your internet connection, restart your app and try again.";
    static constexpr const char* AuthorizationFailed = "Account authorization failed. Please restart the app and try again.";
    // The placeholder here and in ThirdPartyAlreadyBound is spelled exactly as ThirdPartyKey, so
    // one replacement with that constant serves both texts.
    static constexpr const char* AlreadyLinkedToThirdParty = "This Tobrik account is already linked to another [ThirdParty] account.";
    static constexpr const char* ThirdPartyAlreadyBound =
        "Account linking failed. This [ThirdParty] account is already bound to another Tobrik account.";
    static constexpr const char* WelcomeBack = "Welcome Back, [Name]";
    static constexpr const char* PhotoPermissionRequired = "This action requires permission to access photo";
    // The href values cp, tos and pp are bare ids, not web addresses, so whatever handles a tap on
    // a link has to map them to a page. [Carrier Privacy] is a placeholder inside the first link,
    // and replacing it leaves the link's id as it is.
    static constexpr const char* OneClickLoginAgreement =
        "I have read and agree to the <a href=cp>[Carrier Privacy]</a>, the <a href=tos>Terms of Service</a> and the "
        "<a href=pp>Privacy Policy</a>";
    static constexpr const char* AcceptTermsAndPrivacy = "Please accept the Terms of Service & Privacy Policy";
    static constexpr const char* NotLoggedInContinue = "You're not logged in yet, do you want to continue?";
    static constexpr const char* ContinueLogin = "Continue (Login)";
    static constexpr const char* Exit = "Exit";
    // The sign-in code button's first label: in the table after the others, so the button reads
    // in the app's language as its later labels do.
    static constexpr const char* RequestCode = "Request code";

    // Not in the table: they come back unchanged.
    static constexpr const char* Unlinked = "Unlinked";
    // The brackets are part of the value, so replacing it removes them too: with the name X, "This
    // [ThirdParty] account" becomes "This X account".
    static constexpr const char* ThirdPartyKey = "[ThirdParty]";

    // Every message of the table, in its order.
    static const std::vector<const char*>& All();

    // The text's translation from the table (built on the first call, in the language of that
    // moment); a text that is not in the table comes back unchanged.
    static std::string GetLocalizedMessage(const std::string& targetMessage);
    // Asked anew each time from the module's custom texts; with `literal`, backslash-n pairs become line breaks.
    static std::string GetCustomMessageLocalization(const std::string& referenceString, bool literal);
    // Every two-character backslash-n sequence as a line feed.
    static std::string ConvertLiteralLineFeeds(const std::string& text);
};

}  // namespace TB::Account::Core
