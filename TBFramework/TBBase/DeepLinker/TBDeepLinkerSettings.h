#pragma once

#include <string>

#include "engine/text/Json.h"

namespace TB::Base::Utilities::DeepLinker {

// The resource "TBBase/TBDeepLinkerSettings", overlaid by the local settings member
// "TBDeepLinkerSettings".
struct TBDeepLinkerSettings {
    static constexpr const char* Resource = "TBBase/TBDeepLinkerSettings";
    static constexpr const char* LocalSettingsSection = "TBDeepLinkerSettings";

    // Opened for the update offer when the backend gives no store address: the maker's web site.
    std::string defaultStoreUrl = "https://www.tobrik.com/";
};
ENGINE_JSON_RECORD(TBDeepLinkerSettings, defaultStoreUrl)

}  // namespace TB::Base::Utilities::DeepLinker
