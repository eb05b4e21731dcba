#pragma once

#include <string>

#include "engine/text/Json.h"

namespace TB::Base {

// Kept for the resource's shape; nothing reads it.
struct DeviceInformationData {
    std::string advertisingIdentifier;
    bool advertisingIdentifierEnabled = false;
};
ENGINE_JSON_RECORD(DeviceInformationData, advertisingIdentifier, advertisingIdentifierEnabled)

}  // namespace TB::Base
