#pragma once

#include <string>

namespace TB::Base {

// The app icon cannot be switched on this platform; both calls only log.
class TBAppIconManager {
public:
    static constexpr const char* ClassName = "TBAppIconManager";
    static void SetAppIcon(const std::string& iconName);
    static std::string GetAppIcon();
};

}  // namespace TB::Base
