/*
 * Matches the ASCII-lowercased text against two short word lists; the throwing form only wraps the
 * one that reports failure.
 */
#include "TBFramework/TBBase/Utilities/TBBaseBoolConverter.h"

#include <stdexcept>

#include "engine/text/Utf.h"

namespace TB::Base {

bool TBBaseBoolConverter::TryToBoolean(const std::string& value, bool& result) {
    const std::string lower = engine::Utf::ToLowerAscii(value);
    if (lower == "true" || lower == "t" || lower == "1") {
        result = true;
        return true;
    }
    // Empty counts as false, but " true" with its leading space fits neither list and is refused.
    if (lower == "false" || lower == "f" || lower == "0" || lower.empty()) {
        result = false;
        return true;
    }
    result = false;
    return false;
}

bool TBBaseBoolConverter::ToBoolean(const std::string& value) {
    bool result = false;
    if (!TryToBoolean(value, result)) throw std::invalid_argument(WeirdValueMessage);
    return result;
}

}  // namespace TB::Base
