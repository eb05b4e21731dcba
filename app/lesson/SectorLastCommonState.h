#pragma once

#include <optional>

#include "engine/core/Behaviour.h"
#include "engine/core/Fields.h"
#include "engine/math/Vector3.h"
#include "engine/text/Json.h"

namespace TB::QL::Lesson {

// A state of the shared scene as set in the editor: camera is (x, y, orthographic size).
struct LastStateConfig {
    bool ShowTeachingBoard = false;
    engine::Vector3 CameraPosition{0.0f, 0.0f, 5.0f};
    bool ShowDarkMask = false;
    bool ShowTeachingTobrik = false;
    bool ShowTeachingNubo = false;
};
ENGINE_JSON_RECORD(LastStateConfig, ShowTeachingBoard, CameraPosition, ShowDarkMask, ShowTeachingTobrik, ShowTeachingNubo)

// The shared scene state a sector leaves behind (or expects); an empty field says nothing about
// that part of the scene. The camera is (x, y, orthographic size).
struct SectorLastCommonState {
    std::optional<bool> TeachingBoardShown;
    std::optional<engine::Vector3> CameraPosition;
    std::optional<bool> DarkMaskShown;
    std::optional<bool> TeachingTobrikShown;
    std::optional<bool> TeachingNuboShown;

    static SectorLastCommonState FromConfig(const LastStateConfig& config);

    bool HasFilled() const;
    // Takes every field of `other` that is empty here.
    void FillWhenEmpty(const SectorLastCommonState& other);
    bool operator==(const SectorLastCommonState&) const = default;
};

// In sector content: the state the shared scene has to be in when the sector starts (a review
// sector, a sector after a skip).
class LessonCommonStateSetuper : public engine::Behaviour {
public:
    bool ShowTeachingBoard = false;
    engine::Vector3 CameraPosition{0.0f, 0.0f, 5.0f};
    bool ShowDarkMask = false;
    bool ShowTeachingTobrik = false;
    bool ShowTeachingNubo = false;

    SectorLastCommonState GetRequiredCommonState() const;

    ENGINE_FIELDS(ShowTeachingBoard, CameraPosition, ShowDarkMask, ShowTeachingTobrik, ShowTeachingNubo)
};

}  // namespace TB::QL::Lesson
