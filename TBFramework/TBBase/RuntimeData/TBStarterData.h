#pragma once

#include <string>

#include "engine/text/Json.h"

namespace TB::Base {

// Read by the start module.
struct TBStarterData {
    bool showIntroVideo = false;
    bool loadFirstSceneViaAddressables = false;
    std::string firstScenePath;
};
ENGINE_JSON_RECORD(TBStarterData, showIntroVideo, loadFirstSceneViaAddressables, firstScenePath)

}  // namespace TB::Base
