#include "TBFramework/remotecontent/TBRemoteContentLogger.h"

namespace TB::Common::RemoteContent {
void TBRemoteContentLogger::Log(std::string_view) {}
void TBRemoteContentLogger::LogError(std::string_view) {}
}  // namespace TB::Common::RemoteContent
