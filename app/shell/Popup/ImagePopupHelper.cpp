/*
 * Answers an image popup request by logging a reason and calling finish with Failed before it
 * returns, so the caller's state must be ready before the call.
 */
#include "app/shell/Popup/ImagePopupHelper.h"

#include "app/core/QLLogger.h"
#include "app/shell/GameManager.h"
#include "app/shell/UserStateHelper.h"

namespace TB::QL::Common::Popup {

void ImagePopupHelper::TryShowImagePopup(const std::string& popupId, std::function<void()> /*onOpen*/,
                                         std::function<void(ImagePopupResult)> finish) {
    // The region only picks the wording of the log line; the result is the same either way.
    const char* reason = GameManager::UserState().IsOverseaUser() ? "the user is overseas"
                                                                  : "no configuration with a stored picture exists";
    QLLogger::Log(ClassName, "image popup " + popupId + " not shown: " + reason + ".");
    if (finish) finish(ImagePopupResult::Failed);
}

const char* ToString(ImagePopupHelper::ImagePopupResult result) {
    switch (result) {
        case ImagePopupHelper::ImagePopupResult::Confirm: return "Confirm";
        case ImagePopupHelper::ImagePopupResult::Cancel: return "Cancel";
        case ImagePopupHelper::ImagePopupResult::Failed: return "Failed";
    }
    // Reached by a value outside the three enumerators, such as a cast 7.
    return "Failed";
}

}  // namespace TB::QL::Common::Popup
