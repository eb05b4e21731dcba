#pragma once

#include <cstdint>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Camera;
class Renderer;
class Transform;
}  // namespace engine

namespace TBCommon {

// Moves a world object so that a renderer's box sits against an edge or corner of the camera's
// view, a margin of SpacePercent of the view in from it, whatever the aspect ratio. The view is
// taken to be centred on the world origin. Runs on start when UpdateOnStart is set, and on
// UpdateAnchor.
class AutoAnchorEdge : public engine::Behaviour {
public:
    enum class AnchorType : std::int32_t {
        BottomCenter = 0,
        TopCenter = 1,
        LeftMiddle = 2,
        RightMiddle = 3,
        CustomLeft = 4,
        CustomCenter = 5,
        CustomRight = 6,
        CustomTop = 7,
        CustomMiddle = 8,
        CustomBottom = 9,
        LeftTop = 10,
        RightTop = 11,
        LeftBottom = 12,
        RightBottom = 13,
        MiddleCenter = 14,
    };

    engine::Ref<engine::Transform> AdjustTarget;  // default: this object
    engine::Ref<engine::Renderer> BaseRenderer;   // default: the first renderer in this object's tree
    engine::Ref<engine::Camera> BaseCamera;       // default: the main camera
    AnchorType AnchorEdge = AnchorType::BottomCenter;
    float SpacePercent = 2.0f;
    float OffsetX = 0.0f;  // world units, for the centred anchors
    float OffsetY = 0.0f;
    bool UpdateOnStart = false;

    void UpdateAnchor();

protected:
    void Start() override;

private:
    bool inited = false;
};

}  // namespace TBCommon
