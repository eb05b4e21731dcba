/*
 * Sends the WeChat module's usage events through the shared TBAnalytics instance and keeps no
 * state of its own. Two helpers do the sending, one for events that go to both services and one
 * for events with a single text parameter. Numbers and lists are turned into text before they are
 * sent.
 */
#include "TBFramework/TBWeChat/TBWeChatAnalytics.h"

#include "TBFramework/TBAnalytics/TBAnalytics.h"

namespace TB::WeChat {
namespace {

void ToFlurryAndSensorsData(const char* event) {
    auto& analytics = Analytics::TBAnalytics::Instance();
    analytics.Flurry().LogEvent(event);
    analytics.SensorsData().LogEvent(event);
}

void ToFlurry(const char* event, const char* parameter, std::string value) {
    // Passed to LogEvent by address, so this map has to live until that call returns.
    const Analytics::FlurryManager::TextParameters parameters{{parameter, std::move(value)}};
    Analytics::TBAnalytics::Instance().Flurry().LogEvent(event, &parameters);
}

}  // namespace

void TBWeChatAnalyticsHelper::SendPopupShownEvent() { ToFlurryAndSensorsData(TBWeChatAnalyticsEvents::PopupShown); }
void TBWeChatAnalyticsHelper::SendPopupTapEvent() { ToFlurryAndSensorsData(TBWeChatAnalyticsEvents::PopupTap); }
void TBWeChatAnalyticsHelper::SendPopupCancelEvent() { ToFlurryAndSensorsData(TBWeChatAnalyticsEvents::PopupCancel); }

void TBWeChatAnalyticsHelper::SendParentsLockSuccessEvent() {
    Analytics::TBAnalytics::Instance().Flurry().LogEvent(TBWeChatAnalyticsEvents::ParentsLockSuccess);
}

// The count travels as text: 3 becomes "3".
void TBWeChatAnalyticsHelper::SendUserFollowedEvent(int popupShownCount) {
    ToFlurry(TBWeChatAnalyticsEvents::UserFollowed, TBWeChatAnalyticsEvents::PopupShownCountParameter,
             std::to_string(popupShownCount));
}

void TBWeChatAnalyticsHelper::SendActiveRewardTypesEvent(const std::vector<std::string>& rewardParameters) {
    ToFlurry(TBWeChatAnalyticsEvents::ActiveRewardTypes, TBWeChatAnalyticsEvents::ActiveRewardTypesParameter,
             JoinRewardTypes(rewardParameters));
}

std::string TBWeChatAnalyticsHelper::JoinRewardTypes(const std::vector<std::string>& rewardParameters) {
    std::string joined;
    for (std::size_t i = 0; i < rewardParameters.size(); ++i) {
        // The separator goes before each entry but the first, so "gameReward" and "coupon" give
        // "gameReward, coupon" with nothing trailing.
        if (i > 0) joined += ", ";
        joined += rewardParameters[i];
    }
    return joined;
}

}  // namespace TB::WeChat
