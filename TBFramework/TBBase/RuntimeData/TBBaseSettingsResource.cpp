#include "TBFramework/TBBase/RuntimeData/TBBaseSettingsResource.h"

#include <nlohmann/json.hpp>

#include "TBFramework/TBBase/RuntimeData/TBBaseData.h"
#include "TBFramework/TBBase/TBLogger.h"
#include "engine/core/Resources.h"

namespace TB::Base {

bool TBBaseSettingsResource::ReadResource(const std::string& resourcePath, const std::string& logTag,
                                          const std::string& fallback, std::string& text) {
    const auto resource = engine::Resources::LoadText(resourcePath);
    if (!resource) {
        TBLogger::LogWarning(logTag, "The resource " + resourcePath + " is missing; " + fallback + ".");
        return false;
    }
    text = resource->text();
    return true;
}

bool TBBaseSettingsResource::ReadLocalSection(const std::string& section, const std::string& logTag, std::string& text) {
    engine::JsonDocument document;
    if (!TBBaseData::TryGetLocalSettingsSection(section, document)) return false;
    if (!document.is_object()) {
        TBLogger::LogError(logTag, "The local settings member " + section + " must be a JSON object; ignored.");
        return false;
    }
    text = engine::Json::Dump(document);
    return true;
}

void TBBaseSettingsResource::ReportUnreadable(const std::string& resourcePath, const std::string& reason,
                                              const std::string& logTag, const std::string& fallback) {
    TBLogger::LogError(logTag, "The resource " + resourcePath + " could not be read (" +
                                   engine::Json::ErrorWithoutExcerpt(reason) + "); " + fallback + ".");
}

}  // namespace TB::Base
