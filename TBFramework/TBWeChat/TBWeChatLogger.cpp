/*
 * Forwards both log levels to the shared TBLogger, wrapping the messenger in lime rich-text tags
 * and, for errors only, the message in red ones.
 */
#include "TBFramework/TBWeChat/TBWeChatLogger.h"

#include "TBFramework/TBBase/TBLogger.h"

namespace TB::WeChat {

void TBWeChatLogger::Log(const std::string& messenger, const std::string& message) {
    Base::TBLogger::Log("<color=lime>" + messenger + "</color>", message);
}

void TBWeChatLogger::LogError(const std::string& messenger, const std::string& message) {
    Base::TBLogger::LogError("<color=lime>" + messenger + "</color>", "<color=red>" + message + "</color>");
}

}  // namespace TB::WeChat
