#pragma once

#include <functional>
#include <string>

namespace TB::QL::Common::Popup {

// The server-configured picture popups (a picture with a confirm and a cancel button, by popup
// id). This build keeps no such configuration, so every request answers Failed at once and the
// caller's flow goes on. Main thread only.
class ImagePopupHelper {
public:
    static constexpr const char* ClassName = "ImagePopupHelper";

    enum class ImagePopupResult { Confirm = 0, Cancel = 1, Failed = 2 };

    // `onOpen` runs when the popup shows; `finish` hears how it ended, exactly once.
    static void TryShowImagePopup(const std::string& popupId, std::function<void()> onOpen,
                                  std::function<void(ImagePopupResult)> finish);
};

const char* ToString(ImagePopupHelper::ImagePopupResult result);

}  // namespace TB::QL::Common::Popup
