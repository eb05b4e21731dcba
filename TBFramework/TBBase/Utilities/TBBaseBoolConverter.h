#pragma once

#include <string>

namespace TB::Base {

class TBBaseBoolConverter {
public:
    static constexpr const char* WeirdValueMessage = "You can't cast a weird value to a bool!";

    // "true", "t", "1" and "false", "f", "0", "" (case ignored); false for anything else.
    static bool TryToBoolean(const std::string& value, bool& result);
    // As TryToBoolean, but throws std::invalid_argument with WeirdValueMessage on other texts.
    static bool ToBoolean(const std::string& value);
};

}  // namespace TB::Base
