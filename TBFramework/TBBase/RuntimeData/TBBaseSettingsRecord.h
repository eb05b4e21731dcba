#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "TBFramework/TBBase/RuntimeData/TBBaseData.h"
#include "TBFramework/TBBase/TBLogger.h"
#include "engine/core/Resources.h"
#include "engine/text/Json.h"

namespace TB::Base {

// A settings record (addresses of a service, by tier): read from its resource, then overlaid
// field by field by the local settings member `section`, so a run can point the service
// elsewhere. Problems are logged under `tag`; what could not be read keeps its defaults.
template <class T>
T LoadSettingsRecord(const std::string& resource, const std::string& section, std::string_view tag) {
    T record;
    if (const auto text = engine::Resources::LoadText(resource)) {
        std::string reason;
        if (!engine::Json::FromJson(text->text(), record, &reason)) {
            TBLogger::LogError(tag, "The resource " + resource + " could not be read (" + engine::Json::ErrorWithoutExcerpt(reason) + ").");
        }
    } else {
        TBLogger::LogWarning(tag, "The resource " + resource + " is missing.");
    }
    engine::JsonDocument overlay;
    if (TBBaseData::TryGetLocalSettingsSection(section, overlay)) {
        if (overlay.is_object()) {
            engine::Json::FromJson(engine::Json::Dump(overlay), record);  // missing members keep the shipped ones
        } else {
            TBLogger::LogError(tag, "The local settings member " + section + " must be a JSON object; ignored.");
        }
    }
    return record;
}

}  // namespace TB::Base
