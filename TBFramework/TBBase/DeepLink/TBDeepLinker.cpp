/*
 * Reads the stored access point name and tells whether it holds anything besides spaces, tabs and
 * line breaks.
 */
#include "TBFramework/TBBase/DeepLink/TBDeepLinker.h"

#include "engine/io/PlayerPrefs.h"

namespace TB::Base {

std::string TBDeepLinker::AccessPointData() { return engine::PlayerPrefs::GetString(AccessPointKey, ""); }

bool TBDeepLinker::HasAccessPointData() {
    const std::string point = AccessPointData();
    return point.find_first_not_of(" \t\r\n") != std::string::npos;
}

}  // namespace TB::Base
