#pragma once

#include <optional>
#include <string_view>

namespace TB::Base {

// Stored; the backend and privacy fetches pick their endpoints by it.
enum class TBBaseTestModeTierType { Production = 0, Preview = 1, Staging = 2 };
const char* ToString(TBBaseTestModeTierType tierType);

// Stored; None when no region is forced.
enum class TBBaseTestModeForcedRegion { None = 0, CN = 1, US = 2, GB = 3, DE = 4 };
const char* ToString(TBBaseTestModeForcedRegion region);

// By name, exactly as ToString writes it; none for anything else.
std::optional<TBBaseTestModeTierType> ParseTierType(std::string_view name);
std::optional<TBBaseTestModeForcedRegion> ParseForcedRegion(std::string_view name);

}  // namespace TB::Base
