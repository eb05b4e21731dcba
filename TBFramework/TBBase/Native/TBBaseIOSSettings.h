#pragma once

#include <string>

namespace TB::Base {

// The iOS side of the native settings: there is none, so reads answer false and writes do nothing.
class TBBaseIOSSettings {
public:
    static bool GetBoolValue(const std::string& key);
    static void SetBoolValue(const std::string& key, bool value);
};

}  // namespace TB::Base
