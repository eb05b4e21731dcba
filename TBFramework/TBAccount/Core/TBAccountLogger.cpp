/*
 * Formats the account module's log lines and masks login keys in JSON before it is logged. The log
 * methods wrap tag and text in colour markup and hand them to the framework logger;
 * LogEventMessage first flattens the analytics parameters into text. Masking is a separate step:
 * the log methods don't apply it, so callers must pass bodies through WithoutLoginKeys themselves.
 */
#include "TBFramework/TBAccount/Core/TBAccountLogger.h"

#include <algorithm>
#include <array>
#include <string>
#include <type_traits>
#include <variant>

#include <nlohmann/json.hpp>

#include "TBFramework/TBBase/TBLogger.h"
#include "engine/text/Json.h"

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
                // Collections may nest, since each item goes through ValueText again.
                for (const auto& item : v) text += (text.size() > 1 ? "," : "") + ValueText(item);
                return text + "]";
            } else {
                return std::to_string(v);
            }
        },
        value.value());
}

// Names are matched whole and by case, which is why "email" and "Email" both appear; a new
// spelling needs its own entry.
constexpr std::array<std::string_view, 7> LoginKeyMembers = {"key",    "phoneNumber",  "MobileNumber", "email",
                                                             "Email",  "newEmail", "userLoginIdentifier"};

// True when it masked anything.
bool MaskLoginKeys(engine::JsonDocument& node) {
    bool masked = false;
    if (node.is_array()) {
        // The recursive call stands before `|| masked` on purpose: the other way round, the first
        // hit would short-circuit and leave later items unmasked.
        for (auto& item : node) masked = MaskLoginKeys(item) || masked;
        return masked;
    }
    if (!node.is_object()) return false;
    for (auto it = node.begin(); it != node.end(); ++it) {
        if (TBAccountLogger::IsLoginKeyMember(it.key()) && it.value().is_string()) {
            // An empty value stays visible as empty and doesn't count as masked.
            if (it.value().get_ref<const std::string&>().empty()) continue;
            it.value() = "***";
            masked = true;
        } else {
            // Also reached by a login-key member that isn't a string, so an object under such a
            // name is searched for further members.
            masked = MaskLoginKeys(it.value()) || masked;
        }
    }
    return masked;
}

}  // namespace

bool TBAccountLogger::IsLoginKeyMember(std::string_view name) {
    return std::find(LoginKeyMembers.begin(), LoginKeyMembers.end(), name) != LoginKeyMembers.end();
}

// {"key":"abc","n":1} becomes {"key":"***","n":1}. Once something is masked the text is written
// anew from the parsed document, so its spacing may differ from the input.
std::string TBAccountLogger::WithoutLoginKeys(std::string_view jsonText) {
    engine::JsonDocument document;
    // Unchanged unless something is masked, so the log shows the text as it came.
    if (!engine::Json::TryParseDocument(jsonText, document) || !MaskLoginKeys(document)) return std::string(jsonText);
    return document.dump();
}

void TBAccountLogger::Log(std::string_view tag, std::string_view message) { Base::TBLogger::Log(Tag(tag), message); }

void TBAccountLogger::LogError(std::string_view tag, std::string_view message) {
    Base::TBLogger::Log(engine::LogType::Error, Tag(tag), "<color=red>" + std::string(message) + "</color>");
}

// An event "Open" with Status true and message "Send" logs as: Send: Open {Status: True}.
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
