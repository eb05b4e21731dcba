#pragma once

#include "TBFramework/remotecontent/AssetLoadingResult.h"

namespace TB::QL {

// The framework's outcome of preparing content, as the app's areas name it.
using AssetLoadingResult = TB::Common::RemoteContent::AssetLoadingResult;

}  // namespace TB::QL
