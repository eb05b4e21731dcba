/*
 * Supplies the connection popups' wording by passing fixed English sentences through one helper to
 * the language manager. No text is kept here between calls, so each call does a new lookup.
 */
#include "TBFramework/TBBase/Connection/TBBaseConnectionLocalizedMessages.h"

#include "TBFramework/TBBase/Language/TBBaseLanguageManager.h"

namespace TB::Base {
namespace {

// Since the English sentence is itself the key, editing a text below, even its punctuation, also
// changes what is looked up, and translations stored under the old sentence no longer match.
std::string Localized(const char* english) {
    return TBBaseLanguageManager::Instance().GetModuleLocalizedText("TBBase", english, false);
}

}  // namespace

std::string TBBaseConnectionLocalizedMessages::ConnectToTBBackendFailedPopupMessage() {
    return Localized("We encountered a problem connecting to our Tobrik servers. Try again?");
}
// The href value must stay equal to TBBaseConnectionPopupHandler::OpenSettingsHrefId: the link
// handler there ignores every other target, so a changed href would leave a link that does
// nothing.
std::string TBBaseConnectionLocalizedMessages::ConnectToTBBackendFailedPopupOpenSettingsMessage() {
    return Localized(
        "Error connecting to server. Please open the <a href=opensettings>Settings app</a> to check the app's Internet "
        "access permissions and try again.");
}
std::string TBBaseConnectionLocalizedMessages::GenericTryAgainPopupMessage() {
    return Localized("We encountered a problem connecting to the internet. Try again?");
}
std::string TBBaseConnectionLocalizedMessages::AppMustCloseMessage() {
    return Localized(
        "There was a problem connecting to the internet and the app will need to close. Please restart the app to try "
        "again.");
}
std::string TBBaseConnectionLocalizedMessages::ServicesPartiallyOnlineMessage() {
    return Localized(
        "There was a problem connecting to some online services, you can continue playing or restart the app to try "
        "again.");
}
std::string TBBaseConnectionLocalizedMessages::TryAgain() { return Localized("Try Again"); }
std::string TBBaseConnectionLocalizedMessages::PlayOffline() { return Localized("Play Offline"); }
std::string TBBaseConnectionLocalizedMessages::Cancel() { return Localized("Cancel"); }
std::string TBBaseConnectionLocalizedMessages::OK() { return Localized("OK"); }

}  // namespace TB::Base
