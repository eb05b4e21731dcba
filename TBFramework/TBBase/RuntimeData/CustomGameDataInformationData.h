#pragma once

#include "TBFramework/TBBase/RuntimeData/InformationData.h"

namespace TB::Base {

// The backend's custom game data section is always asked for, so it has no enabled flag.
struct CustomGameDataInformationData : InformationData {};
ENGINE_JSON_RECORD(CustomGameDataInformationData, apiVersion, cmsDataVersion, dataFetchingArguments)

}  // namespace TB::Base
