/*
 * Turns the two named native messages into events: the constructor ties each name to a method, and
 * that method raises the matching event without passing on the message text.
 */
#include "TBFramework/TBAccount/TBAccountPhotoSavingHelperCallbackHandler.h"

namespace TB::Account::Utilities::PhotoSaving {

TBAccountPhotoSavingHelperCallbackHandler::TBAccountPhotoSavingHelperCallbackHandler() {
    // The lambda holds a bare this, so it must not run after the component is destroyed.
    RegisterMessageHandler(SucceedMethodName, [this](const std::string& message) { OnSucceedSavePhoto(message); });
    RegisterMessageHandler(FailedMethodName, [this](const std::string& message) { OnFailedSavePhoto(message); });
}

void TBAccountPhotoSavingHelperCallbackHandler::OnSucceedSavePhoto(const std::string& /*message*/) {
    OnSavedPhotoSucceed.Invoke();
}

void TBAccountPhotoSavingHelperCallbackHandler::OnFailedSavePhoto(const std::string& /*message*/) {
    OnSavedPhotoFailed.Invoke();
}

}  // namespace TB::Account::Utilities::PhotoSaving
