#pragma once

#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "app/data/SVGCharacterData.h"
#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "engine/graphics/Renderer.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/splines/SplinePoint.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace TB::QL::SVGCharacter {

class CharacterWritingStroke;

// Builds a character's stroke masks (one filled outline per stroke) and medians (one traceable
// centre-line spline per stroke) from its glyph data, under the parent of a template copy: the
// copy becomes stroke 0 and every later stroke is a copy of it. Characters fill their masks one
// at a time through the generation queue, with a 30 ms pause after each so frames render in
// between; medians are built at once. Main thread only: the queue is changed only there.
class CharacterRenderUtility {
public:
    static constexpr float DefaultScale = 0.0026f;
    // How many queue entries may generate at once.
    static constexpr int QueueLimit = 1;
    static constexpr float QueueWaitSeconds = 0.03f;
    // Median widths (at the default scale) anchored at the angle a median turns through at a point.
    static constexpr std::array<float, 5> StrokeAngleAnchors{180.0f, 150.0f, 90.0f, 60.0f, 0.0f};
    static constexpr std::array<float, 5> StrokeWidthAnchors{0.3f, 0.4f, 0.5f, 0.8f, 0.8f};
    // Medians are split where two points are further apart than this, and reach this far
    // beyond their first and last points (glyph units).
    static constexpr float MedianSplitDistance = 100.0f;
    static constexpr float MedianMergeDistance = 10.0f;
    static constexpr float MedianEndExtension = 40.0f;

    static constexpr const char* StrokeMaskTemplatePath = "StrokeMaskTemplate";
    static constexpr const char* StrokeMedianTemplatePath = "StrokeMedianTemplate";

    using MaskList = std::vector<engine::Ref<engine::Renderer>>;

    // The mask templates waiting for, or in, generation, in arrival order.
    static std::vector<engine::Ref<engine::GameObject>>& GenerationQueue();

    // Waits for the template's turn, then builds the masks. None when the queue was cancelled or
    // the template destroyed meanwhile: nothing is built then.
    static engine::Task<std::optional<MaskList>> GenerateCharacterMasksInQueue(
        std::shared_ptr<const SVGCharacterData> data, engine::Ref<engine::GameObject> maskTemplate, float scale,
        engine::Color color);
    static MaskList GenerateCharacterMasks(const SVGCharacterData& data, engine::GameObject& maskTemplate, float scale,
                                           const engine::Color& color);
    static std::vector<engine::Ref<CharacterWritingStroke>> GenerateCharacterMedians(const SVGCharacterData& data,
                                                                                     engine::GameObject& medianTemplate,
                                                                                     float scale,
                                                                                     const engine::Color& color);
    // The spline points of one median at a scale: the hand-made points scaled, or the centre line
    // split, extended at both ends and given widths by the angle it turns through.
    static std::vector<engine::splines::SplinePoint> MedianSplinePoints(const StrokeMedians& median, float scale);
    // The median width at the default scale where the line turns through `angleDegrees`
    // (180: straight on).
    static float MedianWidth(float angleDegrees);
    // edgePoint moved `distance` further away from middlePoint.
    static engine::Vector2 ExtendEdgePoint(engine::Vector2 edgePoint, engine::Vector2 middlePoint, float distance);
    // False when the queue is empty, the template is gone or among the first QueueLimit entries.
    static bool GenerationTaskShouldWait(const engine::Ref<engine::GameObject>& maskTemplate);
    // Empties the queue; the scene loader calls it between scenes.
    static void CancelQueue();

    // The built-in templates: a mask (a mesh and its renderer) and a median (a spline, the mesh
    // drawn along it and its writing stroke).
    static engine::GameObject* BuildStrokeMaskTemplate(engine::Transform* parent);
    static engine::GameObject* BuildStrokeMedianTemplate(engine::Transform* parent);
    static void RegisterTemplates();
    // The vector-character component types content files name.
    static void RegisterContentTypes();
};

}  // namespace TB::QL::SVGCharacter
