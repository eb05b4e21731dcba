/*
 * Wraps the messenger's name, and for errors the message too, in rich-text colour tags and hands
 * the line to TBLogger.
 */
#include "TBFramework/TBGameSettings/TBGameSettingsLogger.h"

#include <string>

#include "TBFramework/TBBase/TBLogger.h"

namespace TB::GameSettings {
namespace {

std::string Tag(std::string_view messengerName) { return "<color=brown>" + std::string(messengerName) + "</color>"; }

}  // namespace

void TBGameSettingsLogger::Log(std::string_view messengerName, std::string_view message) {
    Base::TBLogger::Log(Tag(messengerName), message);
}

void TBGameSettingsLogger::LogError(std::string_view messengerName, std::string_view message) {
    Base::TBLogger::LogError(Tag(messengerName), "<color=red>" + std::string(message) + "</color>");
}

}  // namespace TB::GameSettings
