#include "TBFramework/starter/TBStarterLog.h"

#include <string>

#include "engine/diagnostics/Debug.h"

namespace TB::Starter2::Core {
namespace {

std::string Tagged(std::string_view message) {
    std::string text(TBStarterLog::Tag);
    text.append(": ").append(message);
    return text;
}

}  // namespace

// Straight to the engine's log: the start module's steps show whether or not the framework
// logger is on.
void TBStarterLog::Log(std::string_view message) { engine::Debug::Log(Tagged(message)); }
void TBStarterLog::LogError(std::string_view message) { engine::Debug::LogError(Tagged(message)); }

}  // namespace TB::Starter2::Core
