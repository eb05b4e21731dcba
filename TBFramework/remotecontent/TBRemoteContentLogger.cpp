/*
 * Passes messages to the framework logger under one coloured tag, which is built on first use and
 * then reused.
 */
#include "TBFramework/remotecontent/TBRemoteContentLogger.h"

#include <string>

#include "TBFramework/TBBase/TBLogger.h"

namespace TB::Common::RemoteContent {
namespace {

const std::string& Tag() {
    static const std::string tag = std::string(TBRemoteContentLogger::moduleColor) + TBRemoteContentLogger::moduleName + "</color>";
    return tag;
}

}  // namespace

void TBRemoteContentLogger::Log(std::string_view message) { Base::TBLogger::Log(Tag(), message); }

// Only the message is wrapped in red; the tag keeps its own colour.
void TBRemoteContentLogger::LogError(std::string_view message) {
    Base::TBLogger::LogError(Tag(), "<color=red>" + std::string(message) + "</color>");
}

}  // namespace TB::Common::RemoteContent
