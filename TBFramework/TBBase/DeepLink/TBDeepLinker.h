#pragma once

#include <string>

namespace TB::Base {

// The framework's deep linker: the native side leaves the name of the access point a link opened
// the app with in the preference "TBDeepLinkerAccessPointKey". For now it only answers whether
// one is pending. Main thread only.
class TBDeepLinker {
public:
    static constexpr const char* AccessPointKey = "TBDeepLinkerAccessPointKey";

    static bool HasAccessPointData();
    static std::string AccessPointData();
};

}  // namespace TB::Base
