#pragma once

#include <string>
#include <string_view>

namespace TB::Base {

// The backend region; its name is what the backend's endpoint list names the region by.
enum class TBBaseRegion {
    Unknown = 0,
    Global = 1,
    China = 2,
};

// The value's name; values outside the list come back as their number.
std::string ToString(TBBaseRegion region);
// Name to value, case-sensitive unless asked otherwise; `out` is untouched when the name is not in the list.
bool TryParse(std::string_view name, TBBaseRegion& out, bool ignoreCase = false);

}  // namespace TB::Base
