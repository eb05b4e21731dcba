/*
 * Turns glyph data into drawable stroke objects: SVG outlines become filled meshes, and centre
 * lines become splines whose points carry a width. Both generators get their objects from
 * StrokeObjects, which uses up the template as stroke 0, and both apply the same scale so that
 * outline and centre line match. The queued path adds its template to a static queue, polls until
 * the template is among the leading entries, builds without suspending, and gives up its place
 * only after a further pause. The template builders supply the components that the generators look
 * up on their objects.
 */
#include "app/activities/CharacterRenderUtility.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "app/activities/CharacterMeshHandler.h"
#include "app/activities/CharacterWritingStroke.h"
#include "app/utils/EffectPlayer.h"
#include "engine/splines/SplineFollower.h"
#include "app/activities/SVGCharacterCreator.h"
#include "app/activities/SVGCharacterWriting.h"
#include "app/activities/WritingIcon.h"
#include "app/activities/CharacterWriting.h"
#include "app/activities/DotFollower.h"
#include "app/activities/DotTransit.h"
#include "app/activities/FirstCharacterWriting.h"
#include "app/activities/PathTriggers.h"
#include "app/activities/WriteStrokeConfigs.h"
#include "app/activities/WritingStroke.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Resources.h"
#include "engine/core/Routine.h"
#include "engine/core/StaticState.h"
#include "engine/core/Transform.h"
#include "engine/diagnostics/Debug.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/MeshFilter.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/SpriteMask.h"
#include "engine/serialization/TypeRegistry.h"
#include "engine/splines/MeshGenerator.h"
#include "engine/splines/SplineComputer.h"
#include "engine/text/Format.h"
#include "engine/vector/PathFiller.h"
#include "engine/vector/VectorPath.h"

namespace TB::QL::SVGCharacter {

namespace {

using engine::splines::SplinePoint;

// A scale of zero or less counts as unset and becomes 0.0026; NaN does too, because the comparison
// is then false.
float ScaleOrDefault(float scale) { return scale > 0.0f ? scale : CharacterRenderUtility::DefaultScale; }

engine::Vector3 ToVector(const StrokeVector& v) { return engine::Vector3(v.x, v.y, v.z); }

// The template copy is stroke 0; every later stroke is a copy of the untouched template made
// under its parent, so no stroke shares another's mesh or material.
std::vector<engine::GameObject*> StrokeObjects(engine::GameObject& strokeTemplate, std::size_t count, const char* nameFormat) {
    std::vector<engine::GameObject*> objects;
    if (count == 0) {
        // With no strokes there is nothing to put on the template, so it is hidden and the
        // callers' loops have no objects to visit.
        strokeTemplate.SetActive(false);
        return objects;
    }
    objects.push_back(&strokeTemplate);
    engine::Transform* parent = strokeTemplate.transform()->parent();
    // The copies are made before an object is activated, renamed or filled; filling stroke 0 first
    // would carry its mesh into the later ones.
    for (std::size_t i = 1; i < count; ++i) objects.push_back(engine::Instantiate(&strokeTemplate, parent));
    for (std::size_t i = 0; i < count; ++i) {
        objects[i]->SetActive(true);
        // Names count from zero (StrokeMask00, StrokeMask01), while the error messages below count
        // strokes from one.
        objects[i]->SetName(engine::Format(nameFormat, static_cast<int>(i)));
    }
    return objects;
}

// The angle in degrees (0..180) at `at` between the ways to its two neighbours; a point on top
// of a neighbour counts as straight on.
float TurnAngle(const engine::Vector3& before, const engine::Vector3& at, const engine::Vector3& after) {
    // Both vectors point away from the middle point, so a straight line gives opposite vectors, a
    // cosine of -1 and 180 degrees, while a line running back on itself gives 0.
    const engine::Vector3 a = before - at;
    const engine::Vector3 b = after - at;
    const float lengths = a.magnitude() * b.magnitude();
    if (lengths <= 0.0f) return 180.0f;
    // Rounding can push the quotient slightly past 1 or -1, where acos would return NaN and spoil
    // the width computed from the angle.
    const float cosine = std::clamp(engine::Vector3::Dot(a, b) / lengths, -1.0f, 1.0f);
    return std::acos(cosine) * 180.0f / std::numbers::pi_v<float>;
}

}  // namespace

std::vector<engine::Ref<engine::GameObject>>& CharacterRenderUtility::GenerationQueue() {
    // The vector is static, so a reference to it stays valid across the waits of a coroutine; a
    // reset or a cancel empties it but does not replace it.
    static std::vector<engine::Ref<engine::GameObject>> queue;
    static const engine::StaticStateReset reset("TB::QL::SVGCharacter::CharacterRenderUtility", [] { queue.clear(); });
    return queue;
}

// With a limit of 1 and a queue of A, B, the search covers A alone: A is found and may go on, B is
// not and waits. An empty queue or a destroyed template ends the wait as well, so the caller has
// to check afterwards why it was let through.
bool CharacterRenderUtility::GenerationTaskShouldWait(const engine::Ref<engine::GameObject>& maskTemplate) {
    const auto& queue = GenerationQueue();
    if (queue.empty() || !maskTemplate) return false;
    const auto limit = std::min(queue.size(), static_cast<std::size_t>(QueueLimit));
    return std::find(queue.begin(), queue.begin() + static_cast<std::ptrdiff_t>(limit), maskTemplate) ==
           queue.begin() + static_cast<std::ptrdiff_t>(limit);
}

void CharacterRenderUtility::CancelQueue() { GenerationQueue().clear(); }

engine::Task<std::optional<CharacterRenderUtility::MaskList>> CharacterRenderUtility::GenerateCharacterMasksInQueue(
    std::shared_ptr<const SVGCharacterData> data, engine::Ref<engine::GameObject> maskTemplate, float scale,
    engine::Color color) {
    auto& queue = GenerationQueue();
    queue.push_back(maskTemplate);
    while (GenerationTaskShouldWait(maskTemplate)) co_await engine::WaitForSecondsRealtime(QueueWaitSeconds);
    // A destroyed template left at the front would keep those behind it waiting, so a task that
    // gets through first sweeps out the dead entries.
    std::erase_if(queue, [](const engine::Ref<engine::GameObject>& entry) { return !entry; });
    // The task's own entry is still listed when its turn comes, so an empty queue here means that
    // the queue was cancelled.
    if (queue.empty() || !maskTemplate || !data) co_return std::nullopt;
    // Nothing suspends between the check above and this call, so the template cannot disappear
    // before it is dereferenced.
    MaskList masks = GenerateCharacterMasks(*data, *maskTemplate, scale, color);
    // The template keeps its place during this pause, which is what holds the next one back until
    // a frame has had time to render.
    co_await engine::WaitForSecondsRealtime(QueueWaitSeconds);
    auto& after = GenerationQueue();
    // The entry is searched for again because the queue may have changed during the pause. After a
    // cancel it is simply not found, and the finished masks are still returned.
    if (const auto it = std::find(after.begin(), after.end(), maskTemplate); it != after.end()) after.erase(it);
    co_return masks;
}

CharacterRenderUtility::MaskList CharacterRenderUtility::GenerateCharacterMasks(const SVGCharacterData& data,
                                                                               engine::GameObject& maskTemplate,
                                                                               float scale, const engine::Color& color) {
    const CharacterMeshHandler handler(ScaleOrDefault(scale));
    // The filler gets this callback to place the vertices in display coordinates; it refers to the
    // local handler, so it must not outlive this function.
    const auto rewrite = [&handler](std::vector<engine::Vector3>& vertices) { handler.Handle(vertices); };
    engine::vector::PathFiller filler;
    MaskList masks;
    const auto objects = StrokeObjects(maskTemplate, data.Strokes.size(), "StrokeMask{0:d2}");
    for (std::size_t i = 0; i < objects.size(); ++i) {
        engine::vector::VectorPath path;
        std::string error;
        // A stroke that fails to parse or to fill is logged and the loop carries on: it still gets
        // a mesh and an entry in the list, so the entries keep matching the stroke numbers.
        if (!engine::vector::SvgPath::Parse(data.Strokes[i], path, &error)) {
            engine::Debug::LogError("CharacterRenderUtility: stroke " + std::to_string(i + 1) + " of " + data.Character +
                                    " is no outline: " + error);
        }
        auto mesh = std::make_shared<engine::Mesh>();
        if (!filler.Fill(path, {}, *mesh, rewrite)) {
            engine::Debug::LogError("CharacterRenderUtility: stroke " + std::to_string(i + 1) + " of " + data.Character +
                                    " is too complex to fill");
        }
        auto* filter = objects[i]->GetComponent<engine::MeshFilter>();
        auto* renderer = objects[i]->GetComponent<engine::MeshRenderer>();
        if (!filter || !renderer) {
            engine::Debug::LogError("CharacterRenderUtility: the stroke mask template has no mesh filter and renderer");
            // Only a missing component leaves a stroke without an entry.
            continue;
        }
        filter->SetSharedMesh(std::move(mesh));
        renderer->material()->SetColor(color);
        masks.emplace_back(renderer);
    }
    return masks;
}

std::vector<engine::Ref<CharacterWritingStroke>> CharacterRenderUtility::GenerateCharacterMedians(
    const SVGCharacterData& data, engine::GameObject& medianTemplate, float scale, const engine::Color& color) {
    std::vector<engine::Ref<CharacterWritingStroke>> medians;
    const auto objects = StrokeObjects(medianTemplate, data.Medians.size(), "StrokeMedian{0:d2}");
    for (std::size_t i = 0; i < objects.size(); ++i) {
        auto* stroke = objects[i]->GetComponent<CharacterWritingStroke>();
        if (!stroke || !stroke->spline || !stroke->meshGenerator) {
            engine::Debug::LogError("CharacterRenderUtility: the stroke median template has no writing stroke with its spline");
            continue;
        }
        const StrokeMedians& median = data.Medians[i];
        // MedianSplinePoints returns no points for such a stroke. It is still added to the list,
        // but its StartRoutine ends early because it needs at least two points.
        if (median.OverridePoints.empty() && median.Medians.size() < 2) {
            engine::Debug::LogError("CharacterRenderUtility: the centre line of stroke " + std::to_string(i + 1) + " of " +
                                    data.Character + " has fewer than two points");
        }
        // Only hand-made points bring their own spline type; a computed centre line keeps the type
        // set on the template, Hermite for the built-in one.
        if (!median.OverridePoints.empty()) stroke->spline->SetType(median.OverrideSplineType);
        stroke->meshGenerator->SetColor(color);
        stroke->spline->SetPoints(MedianSplinePoints(median, scale), engine::splines::SplineComputer::Space::Local);
        stroke->spline->Rebuild();
        medians.emplace_back(stroke);
    }
    return medians;
}

std::vector<SplinePoint> CharacterRenderUtility::MedianSplinePoints(const StrokeMedians& median, float scale) {
    const float s = ScaleOrDefault(scale);
    // Hand-made points and the width table are given at the default scale, so they are multiplied
    // by the ratio to it: a scale of 0.0052 gives a factor of 2.
    const float factor = s / DefaultScale;
    std::vector<SplinePoint> points;
    if (!median.OverridePoints.empty()) {
        for (const auto& source : median.OverridePoints) {
            SplinePoint point;
            point.type = source.type;
            point.position = ToVector(source.position) * factor;
            point.tangent = ToVector(source.tangent) * factor;
            point.tangent2 = ToVector(source.tangent2) * factor;
            point.size = source.size * factor;
            point.color = engine::Color(source.color.r, source.color.g, source.color.b, source.color.a);
            // The normal is a direction, so unlike the position, tangents and size it is not
            // scaled.
            point.normal = ToVector(source.normal);
            points.push_back(point);
        }
        return points;
    }
    // Extending the ends below needs a first and a second point, so a shorter line yields an empty
    // result.
    if (median.Medians.size() < 2) return points;

    std::vector<engine::Vector2> line;
    for (const auto& p : median.Medians) line.emplace_back(p.x, p.y);
    // Two points almost on each other at a sharp turn make the curve overshoot and run back over
    // itself, and a finger can never trace past the loop: the nearer one of such a pair goes (the
    // end points stay).
    for (std::size_t i = 1; i < line.size() && line.size() > 2;) {
        if (engine::Vector2::Distance(line[i - 1], line[i]) >= MedianMergeDistance) {
            ++i;
            continue;
        }
        // The later point of the pair goes, unless it is the last of the line; then the one before
        // it goes. With points at 0, 50, 95 and 100 the last pair is 5 apart, so 95 is removed and
        // 100 stays. The index does not advance after a removal, so the next point is measured
        // against the same predecessor.
        const std::size_t drop = i + 1 < line.size() ? i : i - 1;
        if (drop == 0) break;
        line.erase(line.begin() + static_cast<std::ptrdiff_t>(drop));
    }
    // A long gap gets its midpoint; the two halves are not split again.
    for (std::size_t i = 1; i < line.size();) {
        if (engine::Vector2::Distance(line[i - 1], line[i]) > MedianSplitDistance) {
            line.insert(line.begin() + static_cast<std::ptrdiff_t>(i), (line[i - 1] + line[i]) * 0.5f);
            // Two steps skip the new midpoint and the point after it: a gap from 0 to 250 becomes
            // 0, 125, 250, and the halves of 125 stay although they exceed the limit of 100.
            i += 2;
        } else {
            ++i;
        }
    }
    // The added points take the first and last index, so the line's own ends move to index 1 and
    // to the second to last. CharacterWritingStroke::StartRoutine reads the start and end of the
    // trace from those two places, so changing the number of added points means changing it too.
    line.insert(line.begin(), ExtendEdgePoint(line[0], line[1], MedianEndExtension));
    line.push_back(ExtendEdgePoint(line[line.size() - 1], line[line.size() - 2], MedianEndExtension));

    const CharacterMeshHandler handler(s);
    for (const auto& p : line) {
        SplinePoint point;
        point.type = SplinePoint::Type::SmoothMirrored;
        point.position = handler.Handle(p);
        point.color = engine::Color::white();
        point.normal = engine::Vector3(0.0f, 0.0f, -1.0f);
        point.size = 0.0f;
        point.tangent = point.tangent2 = engine::Vector3::zero();
        points.push_back(point);
    }
    for (std::size_t j = 1; j + 1 < points.size(); ++j) {
        const float angle = TurnAngle(points[j - 1].position, points[j].position, points[j + 1].position);
        // Scaling both axes alike leaves the angle unchanged, so it can be measured on the placed
        // points; only the width from the table needs the factor.
        points[j].size = MedianWidth(angle) * factor;
    }
    // An end point has a single neighbour and so no angle, and it takes the width next to it. At
    // least four points exist here: two or more of the line and the two extensions.
    points.front().size = points[1].size;
    points.back().size = points[points.size() - 2].size;
    return points;
}

float CharacterRenderUtility::MedianWidth(float angleDegrees) {
    // The first anchor the angle is above closes the bracket; at 0 the last bracket (60, 0) serves.
    std::size_t lower = StrokeAngleAnchors.size() - 1;
    for (std::size_t k = 1; k < StrokeAngleAnchors.size(); ++k) {
        if (angleDegrees > StrokeAngleAnchors[k]) {
            lower = k;
            break;
        }
    }
    const std::size_t upper = lower - 1;
    const float from = StrokeAngleAnchors[upper], to = StrokeAngleAnchors[lower];
    return StrokeWidthAnchors[upper] +
           (StrokeWidthAnchors[lower] - StrokeWidthAnchors[upper]) * (from - angleDegrees) / (from - to);
}

engine::Vector2 CharacterRenderUtility::ExtendEdgePoint(engine::Vector2 edgePoint, engine::Vector2 middlePoint,
                                                        float distance) {
    // An end at (100, 0) with its neighbour at (50, 0) and a distance of 40 gives (140, 0).
    return edgePoint + (edgePoint - middlePoint).normalized() * distance;
}

engine::GameObject* CharacterRenderUtility::BuildStrokeMaskTemplate(engine::Transform* parent) {
    auto* mask = engine::GameObject::Create(StrokeMaskTemplatePath, parent);
    mask->AddComponent<engine::MeshFilter>();
    auto* renderer = mask->AddComponent<engine::MeshRenderer>();
    auto material = std::make_shared<engine::Material>("CharacterMask");
    // Black is only the starting colour; GenerateCharacterMasks sets the one it is given on the
    // stroke's renderer.
    material->SetColor(engine::Color::black());
    renderer->SetSharedMaterial(std::move(material));
    // The outline also bounds the ink traced over it, while its stroke is written.
    mask->AddComponent<engine::SpriteMask>()->SetEnabled(false);
    return mask;
}

engine::GameObject* CharacterRenderUtility::BuildStrokeMedianTemplate(engine::Transform* parent) {
    auto* median = engine::GameObject::Create(StrokeMedianTemplatePath, parent);
    auto* spline = median->AddComponent<engine::splines::SplineComputer>();
    // GenerateCharacterMedians overrides this type only for strokes with hand-made points.
    spline->SetType(engine::splines::Spline::Type::Hermite);
    spline->SetSpace(engine::splines::SplineComputer::Space::Local);
    // The drawn part's mesh and renderer from the start: the median stays inactive until its
    // stroke starts, and its stroke sets the renderer's sorting and mask before that.
    median->AddComponent<engine::MeshFilter>();
    median->AddComponent<engine::MeshRenderer>();
    auto* generator = median->AddComponent<engine::splines::PathGenerator>();
    generator->SetSpline(spline);
    // Nothing is traced until the stroke is started.
    generator->SetClipRange(0.0, 0.0);
    auto* stroke = median->AddComponent<CharacterWritingStroke>();
    // GenerateCharacterMedians skips a stroke that lacks either of these two links.
    stroke->spline = spline;
    stroke->meshGenerator = generator;
    // The decoration's carriers: the tip's effect, the end's effect and the hint's follower.
    stroke->_followEffect = engine::GameObject::Create("FollowEffect", median->transform())->AddComponent<Utils::EffectPlayer>();
    stroke->_endEffect = engine::GameObject::Create("EndEffect", median->transform())->AddComponent<Utils::EffectPlayer>();
    auto* follower = engine::GameObject::Create("NoticeFollower", median->transform())->AddComponent<engine::splines::SplineFollower>();
    follower->SetSpline(spline);
    // The follower stands still until NoticeRoutine turns following on, and StartRoutine gives it
    // its starting position.
    follower->SetFollow(false);
    follower->SetAutoStartPosition(false);
    stroke->_noticeFollower = follower;
    return median;
}

void CharacterRenderUtility::RegisterTemplates() {
    // The builder functions are registered under the same paths that they use as object names.
    engine::Resources::RegisterPrefab(StrokeMaskTemplatePath, &BuildStrokeMaskTemplate);
    engine::Resources::RegisterPrefab(StrokeMedianTemplatePath, &BuildStrokeMedianTemplate);
    SVGCharacterWriting::RegisterTemplates();
}

void CharacterRenderUtility::RegisterContentTypes() {
    // The strings are the names that content files use, so they have to stay as they are even if a
    // class is renamed.
    engine::TypeRegistry::Register<SVGCharacterCreator>("SVGCharacterCreator");
    engine::TypeRegistry::Register<CharacterWritingStroke>("CharacterWritingStroke");
    engine::TypeRegistry::Register<SVGCharacterWriting>("SVGCharacterWriting");
    engine::TypeRegistry::Register<WritingIcon>("WritingIcon");
    engine::TypeRegistry::Register<CharacterWriting>("CharacterWriting");
    engine::TypeRegistry::Register<FirstCharacterWriting>("FirstCharacterWriting");
    engine::TypeRegistry::Register<WritingStroke>("WritingStroke");
    engine::TypeRegistry::Register<WriteStrokeConfigs>("WriteStrokeConfigs");
    engine::TypeRegistry::Register<PathTriggers>("PathTriggers");
    engine::TypeRegistry::Register<DotTransit>("DotTransit");
    engine::TypeRegistry::Register<DotFollower>("DotFollower");
}

}  // namespace TB::QL::SVGCharacter
