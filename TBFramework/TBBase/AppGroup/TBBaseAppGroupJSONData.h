#pragma once

#include <vector>

#include "TBFramework/TBBase/AppGroup/TBBaseIOSAppData.h"
#include "engine/text/Json.h"

namespace TB::Base {

// The shared file "TBGamesGroupData.json": the apps of the group, in the order they joined.
struct TBBaseAppGroupJSONData {
    std::vector<TBBaseIOSAppData> appDatas;
};
ENGINE_JSON_RECORD(TBBaseAppGroupJSONData, appDatas)

}  // namespace TB::Base
