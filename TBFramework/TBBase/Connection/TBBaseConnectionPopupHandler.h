#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "TBFramework/TBBase/Connection/ConnectionPopupConfig.h"

namespace TB::Base {

// The connection popups, shown through the generic popup: try-again popups per requester (a
// module key), the app-must-close popup and the partially-online popup. Main thread only.
class TBBaseConnectionPopupHandler {
public:
    static constexpr const char* ClassName = "TBBaseConnectionPopupHandler";
    static constexpr const char* OpenSettingsHrefId = "opensettings";

    // Copies the runtime data's showConnectionScreen and canPlayOffline.
    void Initialize(bool connectionScreenEnabled, bool canGamePlayOffline);

    // With the connection screen off the popup is skipped and the answer is "try again".
    void TryShowTryAgainPopup(const std::string& requesterId, const TryAgainConnectionPopupConfig& config);
    // Closes the requester's popups on screen (without their callbacks) and drops its waiting ones.
    void ClearPendingPopups(const std::string& requesterId);
    // Closing it in any way quits the app.
    void ShowAppMustClosePopup();
    // The callback runs when it closes.
    void ShowPartiallyOnlinePopup(std::function<void()> onClosed);

    // The requester's popups on screen or waiting.
    std::vector<int64_t> PopupIds(const std::string& requesterId) const;

private:
    std::vector<int64_t>* Find(const std::string& requesterId);
    void RemoveId(const std::string& requesterId, int64_t popupId);
    void ShowOneButtonPopup(const std::string& message, std::function<void()> onClosed);

    bool _connectionScreenEnabled = false;
    bool _canGamePlayOffline = false;
    // By requester, in the order they first asked.
    std::vector<std::pair<std::string, std::vector<int64_t>>> _activeAndPendingPopups;
};

}  // namespace TB::Base
