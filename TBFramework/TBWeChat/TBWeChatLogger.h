#pragma once

#include <string>

namespace TB::WeChat {

// The WeChat classes' log: the messenger name in lime, error texts in red.
struct TBWeChatLogger {
    static void Log(const std::string& messenger, const std::string& message);
    static void LogError(const std::string& messenger, const std::string& message);
};

}  // namespace TB::WeChat
