#pragma once

#include <string>

#include "engine/text/Json.h"

namespace TB::Account::UI {

// Where the resources of the account module lie.
struct TBAccountCustomConfigData {
    static constexpr const char* AccountResourcesFolderPath = "TBAccount";
    // A folder of the authoring tools; the running app never reads it.
    static constexpr const char* AccountEditorFolderPath = "Editor/TBAccount";
};

// Replacement templates of three sign-in panels, read from the resource
// "TBAccount/TBAccountCustomUIPanelPaths"; a blank path means the default template.
struct TBAccountCustomUIPanelPaths {
    static constexpr const char* ClassName = "TBAccountCustomUIPanelPaths";
    static constexpr const char* ConfigPathInResources = "TBAccount/TBAccountCustomUIPanelPaths";

    std::string uiPanelMobileAuthenticationPath;
    std::string uiPanelOneClickLoginPath;
    std::string uiPanelOneClickLoginMicroPath;

    // True with the paths read; false (logged) with an empty record when the resource is
    // missing or not a JSON object of these keys.
    static bool TryLoadPaths(TBAccountCustomUIPanelPaths& paths);
};
ENGINE_JSON_RECORD(TBAccountCustomUIPanelPaths, uiPanelMobileAuthenticationPath, uiPanelOneClickLoginPath,
                   uiPanelOneClickLoginMicroPath)

}  // namespace TB::Account::UI
