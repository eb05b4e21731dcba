/*
 * Sets the engine's time scale and keeps at most one remembered value, shared by the static
 * methods; empty means there is nothing to restore.
 */
#include "TBFramework/common/Timers/TimeScaleController.h"

#include "engine/core/StaticState.h"
#include "engine/core/Time.h"

namespace TB::QL::Utils {

std::optional<float>& TimeScaleController::ScaleBackup() {
    static std::optional<float> scaleBackup;
    static const engine::StaticStateReset reset("TB::QL::Utils::TimeScaleController", [] { scaleBackup.reset(); });
    return scaleBackup;
}

void TimeScaleController::SetTimeScale(float scale) {
    engine::Time::SetTimeScale(scale);
    ScaleBackup().reset();
}

void TimeScaleController::ChangeScale(float scale) { engine::Time::SetTimeScale(scale); }

void TimeScaleController::SetTempTimeScale(float scale) {
    auto& backup = ScaleBackup();
    // Only the first temporary scale is backed up: from 1, setting 0.2 and then 0 still restores
    // 1.
    if (!backup) backup = engine::Time::timeScale();
    engine::Time::SetTimeScale(scale);
}

void TimeScaleController::ResetTempTimeScale() {
    // SetTimeScale also clears the backup, so a second reset does nothing.
    if (const auto backup = ScaleBackup()) SetTimeScale(*backup);
}

bool TimeScaleController::HasTempTimeScale() { return ScaleBackup().has_value(); }

}  // namespace TB::QL::Utils
