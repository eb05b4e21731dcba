/*
 * Reads the optional settings resource and turns it into a configuration object for the popup
 * manager. The result is null when there is nothing usable to read; otherwise isConfigured tells
 * whether the named template can be used.
 */
#include "TBFramework/TBBase/GenericPopup/TBGenericPopupCustomUIConfig.h"

#include "engine/core/Resources.h"
#include "engine/diagnostics/Debug.h"
#include "engine/text/Json.h"

namespace TB::Base::GenericPopup {
namespace {

struct CustomUIConfigRecord {
    std::string customPopupTemplate;
};
ENGINE_JSON_RECORD(CustomUIConfigRecord, customPopupTemplate)

}  // namespace

std::shared_ptr<TBGenericPopupCustomUIConfig> TBGenericPopupCustomUIConfig::LoadConfigSetup() {
    const std::string path = std::string(ConfigFolder) + ConfigName;
    const auto asset = engine::Resources::LoadText(path);
    if (!asset) {
        // The resource is optional, so its absence is a plain log line, while unreadable JSON
        // below is an error.
        engine::Debug::Log("TBGenericPopup Custom UI Config: Config is null");
        return nullptr;
    }
    CustomUIConfigRecord record;
    std::string error;
    if (!engine::Json::FromJson(asset->text(), record, &error)) {
        engine::Debug::LogError("TBGenericPopup Custom UI Config: " + path + " is unreadable (" + error +
                                "); the built-in templates are used");
        return nullptr;
    }
    auto config = std::make_shared<TBGenericPopupCustomUIConfig>();
    config->customPopupTemplate = record.customPopupTemplate;
    // An empty name is ruled out before any lookup. The object is returned even when this is
    // false, so callers must test isConfigured as well as null.
    config->isConfigured = !record.customPopupTemplate.empty() && engine::Resources::LoadPrefab(record.customPopupTemplate);
    engine::Debug::Log("TBGenericPopup Custom UI Config Load: " + std::string(ConfigFolder) + asset->name());
    return config;
}

}  // namespace TB::Base::GenericPopup
