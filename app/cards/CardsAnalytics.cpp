#include "app/cards/CardsAnalytics.h"

#include "app/analytics/QLAnalytics.h"

namespace TB::QL {

void CardsAnalytics::LogWelfareCenterJump(int index, const std::string& url) {
    QLAnalytics::LogEvent("GiftCenter_Jump", {{"Index", std::to_string(index)}, {"Url", url}});
}

}  // namespace TB::QL
