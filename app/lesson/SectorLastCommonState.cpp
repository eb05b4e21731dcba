/*
 * Turns editor settings into a scene state whose fields may be empty, and merges such states field
 * by field.
 */
#include "app/lesson/SectorLastCommonState.h"

namespace TB::QL::Lesson {

// Every field gets a value, false included, so the result always counts as filled.
SectorLastCommonState SectorLastCommonState::FromConfig(const LastStateConfig& config) {
    SectorLastCommonState state;
    state.TeachingBoardShown = config.ShowTeachingBoard;
    state.CameraPosition = config.CameraPosition;
    state.DarkMaskShown = config.ShowDarkMask;
    state.TeachingTobrikShown = config.ShowTeachingTobrik;
    state.TeachingNuboShown = config.ShowTeachingNubo;
    return state;
}

bool SectorLastCommonState::HasFilled() const {
    // This asks whether each field is set, not whether it is true: a mask known to be hidden
    // counts.
    return TeachingBoardShown && CameraPosition && DarkMaskShown && TeachingTobrikShown && TeachingNuboShown;
}

// Values already here win, so when several states are merged in turn, the first to set a field
// decides it.
void SectorLastCommonState::FillWhenEmpty(const SectorLastCommonState& other) {
    if (!TeachingBoardShown) TeachingBoardShown = other.TeachingBoardShown;
    if (!CameraPosition) CameraPosition = other.CameraPosition;
    if (!DarkMaskShown) DarkMaskShown = other.DarkMaskShown;
    if (!TeachingTobrikShown) TeachingTobrikShown = other.TeachingTobrikShown;
    if (!TeachingNuboShown) TeachingNuboShown = other.TeachingNuboShown;
}

SectorLastCommonState LessonCommonStateSetuper::GetRequiredCommonState() const {
    // The values are matched by position, so their order must follow LastStateConfig; two swapped
    // bools would still compile.
    return SectorLastCommonState::FromConfig(
        LastStateConfig{ShowTeachingBoard, CameraPosition, ShowDarkMask, ShowTeachingTobrik, ShowTeachingNubo});
}

}  // namespace TB::QL::Lesson
