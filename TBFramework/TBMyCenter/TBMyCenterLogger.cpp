/*
 * Wraps the messenger's name in teal rich-text tags, and an error's message in red ones, before
 * passing both to the framework's logger, which receives the tags as plain text.
 */
#include "TBFramework/TBMyCenter/TBMyCenterLogger.h"

#include <string>

#include "TBFramework/TBBase/TBLogger.h"

namespace TB::MyCenter {
namespace {

std::string Tag(std::string_view name) { return "<color=teal>" + std::string(name) + "</color>"; }

}  // namespace

void TBMyCenterLogger::Log(std::string_view name, std::string_view message) { Base::TBLogger::Log(Tag(name), message); }

void TBMyCenterLogger::LogError(std::string_view name, std::string_view message) {
    Base::TBLogger::LogError(Tag(name), "<color=red>" + std::string(message) + "</color>");
}

}  // namespace TB::MyCenter
