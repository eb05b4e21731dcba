/*
 * Reads the panel template paths from a JSON text resource and hands them to the caller only once
 * the whole text has parsed.
 */
#include "TBFramework/TBAccount/UI/TBAccountCustomUIPanelPaths.h"

#include "TBFramework/TBAccount/Core/TBAccountLogger.h"
#include "engine/core/Resources.h"

namespace TB::Account::UI {

bool TBAccountCustomUIPanelPaths::TryLoadPaths(TBAccountCustomUIPanelPaths& paths) {
    paths = {};
    const auto asset = engine::Resources::LoadText(ConfigPathInResources);
    if (!asset) {
        Core::TBAccountLogger::LogError(ClassName, "No Config Found");
        return false;
    }
    // Parsed into a local record, so a parse that fails halfway still leaves the caller with the
    // blank paths set above.
    TBAccountCustomUIPanelPaths read;
    std::string error;
    if (!engine::Json::FromJson(asset->text(), read, &error)) {
        Core::TBAccountLogger::LogError(ClassName, "Exception when parsing config: " + engine::Json::ErrorWithoutExcerpt(error));
        return false;
    }
    paths = std::move(read);
    return true;
}

}  // namespace TB::Account::UI
