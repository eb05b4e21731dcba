/*
 * Puts colour tags around the sender's name, and red ones around error messages, before passing
 * both on to TBLogger.
 */
#include "TBFramework/TBBase/ParentsLock/TBParentsLockLogger.h"

#include <string>

#include "TBFramework/TBBase/TBLogger.h"

namespace TB::Base {
namespace {
// The closing tag here pairs with the one moduleColor opens.
std::string Tag(std::string_view messengerName) {
    return std::string(TBParentsLockLogger::moduleColor) + std::string(messengerName) + "</color>";
}
}  // namespace

void TBParentsLockLogger::Log(std::string_view messengerName, std::string_view message) {
    TBLogger::Log(Tag(messengerName), message);
}

void TBParentsLockLogger::LogError(std::string_view messengerName, std::string_view message) {
    TBLogger::LogError(Tag(messengerName), "<color=red>" + std::string(message) + "</color>");
}

}  // namespace TB::Base
