#pragma once

namespace TB::Base {

// How well the app got online at start; settled once per process.
enum class TBBaseConnectionState {
    Pending = 0,
    AllServicesOnline = 1,
    PartiallyOnline = 2,
    Offline = 3,
};

inline const char* ToString(TBBaseConnectionState state) {
    switch (state) {
        case TBBaseConnectionState::Pending: return "Pending";
        case TBBaseConnectionState::AllServicesOnline: return "AllServicesOnline";
        case TBBaseConnectionState::PartiallyOnline: return "PartiallyOnline";
        case TBBaseConnectionState::Offline: return "Offline";
    }
    return "Unknown";
}

}  // namespace TB::Base
