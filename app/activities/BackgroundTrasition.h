#pragma once

#include <string>
#include <vector>

#include "app/activities/TimelineMonoBehaviour.h"
#include "engine/core/Transform.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/text/Json.h"
#include "engine/vector/VectorRenderer.h"
#include "tween/Tween.h"

namespace TB::QL::Core {

// A background's blend between two looks (0 night, 1 day), driven by a timeline: groups of
// vector renderers above the first fade out one after another by their weights, sprites walk
// through weighted key colours, and objects move between two poses.
class BackgroundTrasition : public TimelineMonoBehaviour {
public:
    struct SVGGroup {
        float Weight = 1.0f;
        std::vector<engine::Ref<engine::vector::VectorRenderer>> Renders;
    };
    struct KeyColor {
        float Weight = 1.0f;
        engine::Color Key = engine::Color::white();
    };
    struct ChangeColorRender {
        engine::Ref<engine::SpriteRenderer> Render;
        std::vector<KeyColor> colors;
    };
    struct MovingObject {
        engine::Ref<engine::Transform> objectToMove;
        engine::Ref<engine::Transform> startPoint;
        engine::Ref<engine::Transform> endPoint;
    };

    float blend = 0.0f;
    float duration = 2.0f;
    std::vector<SVGGroup> svgGroups;
    std::vector<ChangeColorRender> renders;
    std::vector<MovingObject> movingObjects;

    float Blend() const { return blend; }
    void SetBlend(float t);
    void KillTween();

    void OnStart(const std::string& eventName, const std::string& eventParam) override;
    void OnEvaluate(const std::string& eventName, const std::string& eventParam, float lerp) override;

protected:
    void OnDestroy() override { KillTween(); }

private:
    tween::Tween _blendTween;

    ENGINE_DERIVED_FIELDS(TimelineMonoBehaviour, blend, duration, svgGroups, renders, movingObjects)
};

ENGINE_JSON_RECORD(BackgroundTrasition::SVGGroup, Weight, Renders)
ENGINE_JSON_RECORD(BackgroundTrasition::KeyColor, Weight, Key)
ENGINE_JSON_RECORD(BackgroundTrasition::ChangeColorRender, Render, colors)
ENGINE_JSON_RECORD(BackgroundTrasition::MovingObject, objectToMove, startPoint, endPoint)

}  // namespace TB::QL::Core
