#pragma once

namespace TB::NativeUtilities::Reachability {

enum class TBCellularDataState { Unknown = 0, Restricted = 1, Unrestricted = 2 };

// The device's cellular-data state. This platform cannot tell it: always Unknown.
class TBReachability {
public:
    static void Initialize() {}
    static int GetCellularDataState() { return static_cast<int>(TBCellularDataState::Unknown); }
};

}  // namespace TB::NativeUtilities::Reachability
