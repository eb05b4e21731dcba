#pragma once

#include <string>

namespace TB::QL {

// The cards edition's product events that the app shell reports. Like every product event they
// go through QLAnalytics and are only written to the app log. Main thread only.
class CardsAnalytics {
public:
    // A jump inside the gift-center page: "GiftCenter_Jump" with "Index" and "Url".
    static void LogWelfareCenterJump(int index, const std::string& url);
};

}  // namespace TB::QL
