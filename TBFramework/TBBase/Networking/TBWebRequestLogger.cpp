#include "TBFramework/TBBase/Networking/TBWebRequestLogger.h"

#include <string>

#include "TBFramework/TBBase/TBLogger.h"

namespace TB::Base {
namespace {
std::string Tag(std::string_view tag) { return "<color=teal>" + std::string(tag) + "</color>"; }
}  // namespace

void TBWebRequestLogger::Log(std::string_view tag, std::string_view message) { TBLogger::Log(Tag(tag), message); }

void TBWebRequestLogger::LogError(std::string_view tag, std::string_view message) {
    TBLogger::LogError(Tag(tag), "<color=red>" + std::string(message) + "</color>");
}

}  // namespace TB::Base
