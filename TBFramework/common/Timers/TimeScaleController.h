#pragma once

#include <optional>

namespace TB::QL::Utils {

// The one switch for the engine's global time scale, with a temporary scale that can be undone:
// the first temporary scale remembers what was in force, and resetting brings that back.
// Main thread only.
class TimeScaleController {
public:
    // Sets the scale and forgets any remembered one.
    static void SetTimeScale(float scale);
    // Sets the scale; a remembered one stays.
    static void ChangeScale(float scale);
    // Remembers the scale in force unless one is remembered already, then sets this one.
    static void SetTempTimeScale(float scale);
    // Back to the remembered scale (forgetting it); nothing when none is remembered.
    static void ResetTempTimeScale();
    static bool HasTempTimeScale();

private:
    static std::optional<float>& ScaleBackup();
};

}  // namespace TB::QL::Utils
