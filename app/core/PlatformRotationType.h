/*
 * Defines the rotation modes and a name for each.
 */
#pragma once

namespace TB::QL {

// How the distribution channel lets the screen turn.
enum class PlatformRotationType {
    None = 0,
    Normal = 1,
    LockToLandscape = 2,
    LockToLandscapeLeft = 3,
};

inline const char* ToString(PlatformRotationType type) {
    switch (type) {
        case PlatformRotationType::None: return "None";
        case PlatformRotationType::Normal: return "Normal";
        case PlatformRotationType::LockToLandscape: return "LockToLandscape";
        case PlatformRotationType::LockToLandscapeLeft: return "LockToLandscapeLeft";
    }
    // Reached only by a number outside the enum, such as 4 cast to it; None has its own name, so
    // the two stay apart.
    return "Unknown";
}

}  // namespace TB::QL
