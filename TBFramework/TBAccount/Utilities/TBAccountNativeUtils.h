#pragma once

#include <string>

namespace TB::Account::Utilities {

class TBAccountNativeUtils {
public:
    // The app's product name as the build sets it.
    static std::string GetCurrentLocalizedAppName();
};

}  // namespace TB::Account::Utilities
