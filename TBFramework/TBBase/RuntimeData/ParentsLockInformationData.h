#pragma once

#include "TBFramework/TBBase/RuntimeData/InformationData.h"

namespace TB::Base {

// The parental lock is part of the framework, so its backend section is always asked for.
struct ParentsLockInformationData : InformationData {};
ENGINE_JSON_RECORD(ParentsLockInformationData, apiVersion, cmsDataVersion, dataFetchingArguments)

}  // namespace TB::Base
