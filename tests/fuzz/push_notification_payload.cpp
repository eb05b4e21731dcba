// A push notification's payload and the push backend's registration answer, from any bytes:
// decoding either never throws, a failed payload leaves key and data empty, and an answer
// succeeds only with code 0.
#include <cstdint>
#include <string>

#include "FuzzSupport.h"
#include "TBFramework/TBPushNotifications/TBPushNotificationsCore.h"

using quillora::fuzz::Require;
using TB::PushNotifications::TBPushNotificationsAPIRequester;
using TB::PushNotifications::TBPushNotificationUtility;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(quillora::fuzz::Text(data, size));
    std::string key = "x", value = "x";
    if (!TBPushNotificationUtility::TryGetNotificationData(text, key, value)) {
        Require(key.empty() && value.empty(), "a payload that does not read gives nothing");
    }
    const auto [success, code] = TBPushNotificationsAPIRequester::ReadAnswer(text);
    Require(success == (code == 0), "success is exactly code 0");
    return 0;
}
