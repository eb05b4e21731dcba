#pragma once

#include <string>

#include "engine/text/Json.h"

namespace TB::Base {

// One of the maker's apps in the app group: its bundle identifier and its own data folder.
struct TBBaseIOSAppData {
    std::string bundleID;
    std::string dataPath;
};
ENGINE_JSON_RECORD(TBBaseIOSAppData, bundleID, dataPath)

}  // namespace TB::Base
