/*
 * Wraps names and messages in rich-text colour tags and passes them to the framework logger, with
 * event lines built from their parameters first.
 */
#include "TBFramework/TBAnalytics/TBAnalyticsLogger.h"

#include "TBFramework/TBAnalytics/TBAnalyticsRuntimeUtils.h"
#include "TBFramework/TBBase/TBLogger.h"

namespace TB::Analytics {

namespace {
std::string Tag(std::string_view messengerName) {
    return "<color=lightblue>" + std::string(messengerName) + "</color>";
}
}  // namespace

void TBAnalyticsLogger::Log(std::string_view messengerName, std::string_view message) {
    Base::TBLogger::Log(Tag(messengerName), message);
}

void TBAnalyticsLogger::LogWarning(std::string_view messengerName, std::string_view message) {
    // Shares the error call with LogError, so the yellow text is what marks a line as a warning.
    Base::TBLogger::LogError(Tag(messengerName), "<color=yellow>" + std::string(message) + "</color>");
}

void TBAnalyticsLogger::LogError(std::string_view messengerName, std::string_view message) {
    Base::TBLogger::LogError(Tag(messengerName), "<color=red>" + std::string(message) + "</color>");
}

void TBAnalyticsLogger::LogEventMessage(std::string_view className, std::string_view message, std::string_view eventName,
                                        const TextParameters* parameters) {
    // MaskedForLog runs before the text is built, so the line shows its result and not the raw
    // parameters. With null parameters the line ends after the event name and a space.
    Log(className, std::string(message) + ": " + std::string(eventName) + " " +
                       (parameters ? TBAnalyticsRuntimeUtils::DictionaryToString(TBAnalyticsRuntimeUtils::MaskedForLog(*parameters)) : std::string()));
}

}  // namespace TB::Analytics
