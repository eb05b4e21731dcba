/*
 * Builds the text of the cache's log lines and passes finished lines to TBLogger under one shared
 * tag. Log and LogError send at once, while the Dump overloads only return text, so a caller can
 * skip building it when logging is off.
 */
#include "TBFramework/TBBase/Caching/TBBaseCacherLogHelper.h"

#include "TBFramework/TBBase/TBLogger.h"

namespace TB::Base {

void TBBaseCacherLogHelper::Log(std::string_view message) { TBLogger::Log(CacherLogName, std::string(message) + "\n"); }

void TBBaseCacherLogHelper::LogError(std::string_view message) { TBLogger::LogError(CacherLogName, Red(std::string(message) + "\n")); }

std::string TBBaseCacherLogHelper::Red(std::string_view message) { return "<color=red>" + std::string(message) + "</color>"; }

// The count is of keys, not names: one key holding two names gives "(1)", then one ">>>" line and
// two "->" lines.
std::string TBBaseCacherLogHelper::Dump(std::string_view message,
                                        const std::vector<std::pair<std::string, std::vector<std::string>>>& keys) {
    std::string text(message);
    text += " (" + std::to_string(keys.size()) + ")";
    for (const auto& [key, names] : keys) {
        text += "\n>>> " + key;
        for (const auto& name : names) text += "\n\t-> " + name;
    }
    return text + "\n";
}

std::string TBBaseCacherLogHelper::Dump(std::string_view message, const std::vector<std::string>& names) {
    std::string text(message);
    text += " (" + std::to_string(names.size()) + ")";
    for (const auto& name : names) text += "\n\t-> " + name;
    return text + "\n";
}

}  // namespace TB::Base
