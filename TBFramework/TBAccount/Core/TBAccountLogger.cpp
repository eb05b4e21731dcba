#include "TBFramework/TBAccount/Core/TBAccountLogger.h"

#include <string>
#include <type_traits>
#include <variant>

#include "TBFramework/TBBase/TBLogger.h"

namespace TB::Account::Core {
namespace {

std::string Tag(std::string_view tag) { return "<color=magenta>" + std::string(tag) + "</color>"; }

std::string ValueText(const Analytics::TBAnalyticsValue& value) {
    return std::visit(
        [](const auto& v) -> std::string {
            using V = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<V, Analytics::TBAnalyticsValue::None>) {
                return "null";
            } else if constexpr (std::is_same_v<V, bool>) {
                return v ? "True" : "False";
            } else if constexpr (std::is_same_v<V, std::string>) {
                return v;
            } else if constexpr (std::is_same_v<V, Analytics::TBAnalyticsValue::Collection>) {
                std::string text = "[";
                for (const auto& item : v) text += (text.size() > 1 ? "," : "") + ValueText(item);
                return text + "]";
            } else {
                return std::to_string(v);
            }
        },
        value.value());
}

}  // namespace

void TBAccountLogger::Log(std::string_view tag, std::string_view message) { Base::TBLogger::Log(Tag(tag), message); }

void TBAccountLogger::LogError(std::string_view tag, std::string_view message) {
    Base::TBLogger::Log(engine::LogType::Error, Tag(tag), "<color=red>" + std::string(message) + "</color>");
}

void TBAccountLogger::LogEventMessage(std::string_view tag, std::string_view message, std::string_view eventName,
                                      const TB::Analytics::TBAnalyticsParameters& parameters) {
    std::string text = std::string(message) + ": " + std::string(eventName) + " {";
    bool first = true;
    for (const auto& [name, value] : parameters) {
        text += (first ? "" : ", ") + name + ": " + ValueText(value);
        first = false;
    }
    Log(tag, text + "}");
}

}  // namespace TB::Account::Core
