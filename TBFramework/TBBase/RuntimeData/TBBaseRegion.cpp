/*
 * Converts regions to and from their names through a table whose positions are the enum's values,
 * so both directions rely on the same order.
 */
#include "TBFramework/TBBase/RuntimeData/TBBaseRegion.h"

#include <array>
#include <cstddef>

#include "engine/text/Utf.h"

namespace TB::Base {
namespace {

// Indexed by value; must stay in the enum's order.
constexpr std::array<std::string_view, 3> RegionNames = {"Unknown", "Global", "China"};

}  // namespace

std::string ToString(TBBaseRegion region) {
    const auto index = static_cast<int>(region);
    // 2 gives "China"; 3 lies outside the table and gives "3".
    if (index < 0 || static_cast<std::size_t>(index) >= RegionNames.size()) return std::to_string(index);
    return std::string(RegionNames[static_cast<std::size_t>(index)]);
}

bool TryParse(std::string_view name, TBBaseRegion& out, bool ignoreCase) {
    for (std::size_t i = 0; i < RegionNames.size(); ++i) {
        // The ASCII comparison is enough because the names are plain ASCII.
        if (ignoreCase ? engine::Utf::EqualsIgnoreCaseAscii(RegionNames[i], name) : RegionNames[i] == name) {
            out = static_cast<TBBaseRegion>(i);
            return true;
        }
    }
    // An unknown name leaves `out` unchanged; it is not set to Unknown.
    return false;
}

}  // namespace TB::Base
