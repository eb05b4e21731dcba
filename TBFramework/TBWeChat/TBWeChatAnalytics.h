#pragma once

#include <string>
#include <vector>

namespace TB::WeChat {

struct TBWeChatAnalyticsEvents {
    static constexpr const char* PopupShown = "WX_PopupShown";
    static constexpr const char* PopupTap = "WX_PopupTap";
    static constexpr const char* PopupCancel = "WX_PopupCancel";
    static constexpr const char* ParentsLockSuccess = "WX_ParentsLockSuccess";
    static constexpr const char* UserFollowed = "WX_UserFollowed";
    static constexpr const char* ActiveRewardTypes = "WX_ActiveRewardTypes";
    static constexpr const char* PopupShownCountParameter = "PopupShownCount";
    static constexpr const char* ActiveRewardTypesParameter = "ActiveRewardTypes";
};

// The module's analytics events: the popup's to Flurry and SensorsData, the rest to Flurry only.
struct TBWeChatAnalyticsHelper {
    static void SendPopupShownEvent();
    static void SendPopupTapEvent();
    static void SendPopupCancelEvent();
    static void SendParentsLockSuccessEvent();
    static void SendUserFollowedEvent(int popupShownCount);
    static void SendActiveRewardTypesEvent(const std::vector<std::string>& rewardParameters);
    // The parameters joined with ", "; empty for none.
    static std::string JoinRewardTypes(const std::vector<std::string>& rewardParameters);
};

}  // namespace TB::WeChat
