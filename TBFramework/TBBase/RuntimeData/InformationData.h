#pragma once

#include <string>
#include <vector>

#include "engine/text/Json.h"

namespace TB::Base {

// One key-value pair of a module's "-arg=" part of the backend query.
struct DataFetchingArgument {
    std::string key;
    std::string value;
};
ENGINE_JSON_RECORD(DataFetchingArgument, key, value)

// Base of the records whose data the backend configuration fetch asks for.
struct InformationData {
    std::string apiVersion;
    std::string cmsDataVersion;
    std::vector<DataFetchingArgument> dataFetchingArguments;
};
ENGINE_JSON_RECORD(InformationData, apiVersion, cmsDataVersion, dataFetchingArguments)

}  // namespace TB::Base
