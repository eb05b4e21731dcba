#pragma once

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace TB::QL::Common {

// The navigation service through which screens send the child somewhere else: into lessons, to
// the selection scenes and the hub's menus, to the study center, the referral page and the
// gift-center page. Scene changes go through LoaderHelper, popups through the popup stack.
// Stateless apart from the runtime data it writes. Main thread only.
class GameJumpHelper {
public:
    static constexpr const char* ClassName = "GameJumpHelper";

    // What the gift-center page is told besides its own address.
    struct WelfareCenterQuery {
        std::string token;
        // Only when the WeChat module is in this build.
        std::optional<bool> weChatInstalled;
        bool oversea = false;
        std::string referralGroup;
        // Every A/B key and its group.
        std::vector<std::pair<std::string, std::string>> abGroups;
    };

    // The invite-a-friend page through the referral manager.
    static void OpenReferral(const std::string& accessPoint, std::function<void()> callback);
    // The gift-center page of the server's custom game data, in the web view; `onClose` runs when
    // it has closed. Offline: a notice instead. Without a gift-center address: nothing.
    static void OpenWelfareCenter(bool pauseGame, std::function<void()> onClose);

    // The gift-center address: `jumpUrl` with "tbtoken" (only for a trusted page: https, or
    // http on loopback, from a host of `trustedHosts`), "isWeChatInstalled", "isOversea",
    // "ReferralPopup" and the A/B groups, every key and value URL-escaped.
    static std::string BuildWelfareCenterUrl(const std::string& jumpUrl, const WelfareCenterQuery& query,
                                             const std::vector<std::string>& trustedHosts);
};

}  // namespace TB::QL::Common
