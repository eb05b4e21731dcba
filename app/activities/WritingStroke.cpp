/*
 * Runs one stroke from hidden, through tracing, to filled. Setup builds the parts, computes the
 * end value and touch distances and subscribes to touches; Restart hides and resets; StartDrawing
 * enters Drawing one frame later. From then on touch events project the finger onto the main
 * spline, and OnDrawing moves the clip of the drawn paths and the tip together. _lastTraceResult
 * is the shared tip: a new touch is measured from it and the next projection searches around it.
 * Done leaves Drawing, which shuts out further touches, and its routine fills the rest and calls
 * OnDoneCallback.
 */
#include "app/activities/WritingStroke.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "TBFramework/common/Input/TBInput.h"
#include "TBFramework/common/Input/TBTouch.h"
#include "app/activities/CharacterWriting.h"
#include "app/activities/WriteStrokeConfigs.h"
#include "app/activities/WritingEffectLoader.h"
#include "app/activities/WritingIcon.h"
#include "app/activities/WritingTouches.h"
#include "app/utils/TweenerDestroyHelper.h"
#include "engine/core/Camera.h"
#include "engine/core/Delegate.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/core/Resources.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/input/Input.h"
#include "engine/splines/MeshGenerator.h"
#include "tween/Shortcuts.h"

namespace TB::QL::SVGCharacter {
namespace {

// Touches and splines meet in the drawing plane; depth plays no part.
float PlanarDistance(const engine::Vector3& a, const engine::Vector3& b) { return std::hypot(a.x - b.x, a.y - b.y); }

// Start size of the end icon's pop-in and final size of the drag icon's shrink; small enough to
// look gone without being zero.
const engine::Vector3 MinimalScale(0.01f, 0.01f, 1.0f);

void SetActive(engine::Component* component, bool active) {
    if (component) component->gameObject()->SetActive(active);
}

engine::splines::MeshGenerator* TubeOf(engine::splines::SplineComputer* spline) {
    return spline ? spline->GetComponent<engine::splines::MeshGenerator>() : nullptr;
}

engine::GameObject* Instantiate(const std::string& path, engine::Transform* parent, int sorting) {
    if (path.empty() || !parent) return nullptr;
    const engine::Prefab* prefab = engine::Resources::LoadPrefab(path);
    engine::GameObject* made = prefab ? prefab->Instantiate(parent) : nullptr;
    if (!made) return nullptr;
    made->transform()->SetLocalPosition(engine::Vector3::zero());
    made->transform()->SetLocalRotation(engine::Quaternion::identity());
    // Build is called here because an icon under an inactive object may not have woken yet, and
    // the renderer looked up next can be the one Build adds.
    for (auto* picture : made->GetComponentsInChildren<WritingIcon>(true)) picture->Build();
    if (auto* renderer = made->GetComponentInChildren<engine::Renderer>(true)) renderer->SetSortingOrder(sorting);
    return made;
}

}  // namespace

// A length of 4 gives t = 0.5 and so an offset of 0.5 units; the clamp keeps very short and very
// long strokes within 0.2 to 0.8.
float WritingStroke::EndOffset(float length) {
    const float t = std::clamp((length - 1.0f) / 6.0f, 0.0f, 1.0f);
    return 0.2f + (0.8f - 0.2f) * t;
}

void WritingStroke::Awake() { BuildFromContent(); }

// Does nothing once a spline is wired or built, so Awake, Setup and TubeSize can each call it.
// Fewer than two points make no stroke, and the parts then stay as they are.
void WritingStroke::BuildFromContent() {
    if (TheSplineComputer || _pathPoints.size() < 2) return;
    auto makeTube = [&](const char* name, const engine::Color& colour, int order) {
        auto* object = engine::GameObject::Create(name, transform());
        auto* spline = object->AddComponent<engine::splines::SplineComputer>();
        std::vector<engine::splines::SplinePoint> points;
        // The content points are in the object's space and are turned into world positions before
        // they go to the spline.
        for (const auto& p : _pathPoints) points.emplace_back(transform()->TransformPoint(p), 1.0f);
        spline->SetType(engine::splines::Spline::Type::Hermite);
        spline->SetPoints(std::move(points));
        spline->SetSpace(engine::splines::SplineComputer::Space::Local);
        auto* tube = object->AddComponent<engine::splines::TubeGenerator>();
        tube->SetSpline(spline);
        tube->SetSize(_pathSize);
        tube->SetColor(colour);
        if (auto* renderer = object->GetComponent<engine::MeshRenderer>()) renderer->SetSortingOrder(order);
        spline->Rebuild();
        return tube;
    };
    // Sorting order 40 puts the guide behind the path at 41. It is left out of _paths, so clipping
    // never shortens it and the whole shape stays visible.
    if (_guideColor.a > 0.0f) makeTube("Guide", _guideColor, 40);
    auto* tube = makeTube("Path", _pathColor, 41);
    TheSplineComputer = tube->spline();
    _paths = {tube};
    auto* follower = engine::GameObject::Create("Follower", transform());
    follower->transform()->SetLocalPosition(_pathPoints.front());
    dragEffect = follower->AddComponent<Utils::EffectPlayer>();
    _follower = follower->transform();
    auto* end = engine::GameObject::Create("EndEffect", transform());
    end->transform()->SetLocalPosition(_pathPoints.back());
    endEffect = end->AddComponent<Utils::EffectPlayer>();
    endIconTran = engine::GameObject::Create("EndIcon", transform())->transform();
    endIconTran->SetLocalPosition(_pathPoints.back());
}

const char* WritingStroke::StrokeVO() const {
    const auto name = engine::EnumNames::Name(strokeName);
    return name.empty() ? "None" : name.data();
}

// Builds first, so the width can be asked of a stroke that has not woken yet.
float WritingStroke::TubeSize() {
    BuildFromContent();
    auto* tube = TubeOf(TheSplineComputer.get());
    return tube ? tube->size() : 0.0f;
}

void WritingStroke::SetTubeSize(float size) {
    if (auto* tube = TubeOf(TheSplineComputer.get())) tube->SetSize(size);
}

double WritingStroke::ClipEnd() const {
    auto* main = MainSplineUser();
    return main ? main->clipTo() : 0.0;
}

void WritingStroke::RebuildComputer() {
    if (TheSplineComputer) TheSplineComputer->Rebuild();
}

// Fills the effect players, the icon holder and the tube that already exist; it builds none of
// them, so it belongs after Awake or Setup. Without an asset for the type the stroke keeps its own
// look.
void WritingStroke::InitEffect(CharacterEffectType type) {
    std::shared_ptr<const WritingEffect> effect;
    if (!WritingEffectLoader::LoadWritingEffect(type, effect) || !effect) return;
    followerRotate = effect->rotateDragIcon;
    if (dragEffect && !effect->dragEffect.empty()) dragEffect->SetParticle(engine::Resources::LoadPrefab(effect->dragEffect));
    if (endEffect && !effect->endEffect.empty()) endEffect->SetParticle(engine::Resources::LoadPrefab(effect->endEffect));
    // The icons are drawn over the tube.
    auto* tubeRenderer = TheSplineComputer ? TheSplineComputer->GetComponent<engine::MeshRenderer>() : nullptr;
    // With a built path at 41 the end icon gets order 43 and the drag icon 44, so the dragged one
    // passes over the end one.
    const int over = tubeRenderer ? tubeRenderer->sortingOrder() : 0;
    Instantiate(effect->endIcon, endIconTran.get(), over + 2);
    if (engine::GameObject* icon = dragEffect ? Instantiate(effect->dragIcon, dragEffect->transform(), over + 3) : nullptr) {
        dragIcon = icon->transform();
        // Remembered because finishing shrinks the icon; Restart puts this scale back.
        dragIconOriginScale = icon->transform()->localScale();
    }
    if (!effect->strokeMaterial.empty() && TheSplineComputer)
        if (auto* renderer = TheSplineComputer->GetComponent<engine::MeshRenderer>())
            renderer->SetSharedMaterial(std::make_shared<engine::Material>(effect->strokeMaterial));
}

void WritingStroke::Setup(int index, CharacterWriting* owner) {
    BuildFromContent();
    _strokeIndex = index;
    m_CharacterMono = owner;
    if (auto* main = MainSplineUser()) {
        engine::splines::SplineSample end;
        if (endEffect) {
            // Only the last fifth of the spline is searched, so a stroke that passes near its own
            // end earlier on does not get a much too early end value.
            main->Project(endEffect->transform()->position(), end, 0.8, 1.0);
        } else {
            end.percent = 1.0;
        }
        const float length = main->CalculateLength();
        // Turns the offset in world units into a fraction of the spline: with length 4 and the end
        // at 1.0 this is 1.0 - 0.5 / 4 = 0.875. A zero length skips the division.
        myEndValue = static_cast<float>(length > 0.0f ? end.percent - EndOffset(length) / length : end.percent);
    }
    Subscribe(true);
    const engine::Camera* camera = engine::Camera::main();
    // Distances are tuned for an orthographic size of 5; a camera of size 10 doubles them to 2 and
    // 3 world units. They are assigned afresh here, which drops an earlier Initialize scaling.
    const float a = camera ? camera->orthographicSize() / 5.0f : 1.0f;
    startDistance = a;
    maxDeviation = 1.5f * a;
    // A WriteStrokeConfigs component on the same object overrides the computed value, so this has
    // to stay after the computation.
    if (auto* configs = GetComponent<WriteStrokeConfigs>()) myEndValue = configs->EndValue;
}

// Scales the distances in place, so it has to follow Setup, and repeated calls multiply up. A 2000
// pixel wide screen gives 0.5, turning 1 and 1.5 into 0.5 and 0.75.
void WritingStroke::Initialize() {
    const float factor = 1000.0f / static_cast<float>(std::max(1, engine::Screen::width()));
    startDistance *= factor;
    maxDeviation *= factor;
}

void WritingStroke::ClipAll(double from, double to) {
    for (const auto& path : _paths)
        if (path) {
            path->SetClipRange(from, to);
            path->Rebuild();
        }
}

// Tip and follower change together, so the next touch is measured from where the follower is
// drawn.
void WritingStroke::MoveTip(const engine::splines::SplineSample& tip) {
    _lastTraceResult = tip;
    if (_follower) _follower->SetPosition(tip.position);
}

// Returns to Unstart with nothing drawn and the object hidden; StartDrawing shows it again.
// Routines are stopped before the parts are reset, so that a late step does not change them
// afterwards.
void WritingStroke::Restart() {
    CurState = StrokState::Unstart;
    _tracing = false;
    _fingerID = -1;
    for (auto* routine : {&_beginCor, &_wiggleCor, &_doneCor, &playEndIconCor}) {
        if (*routine && RoutineHost()) RoutineHost()->StopCoroutine(*routine);
        *routine = {};
    }
    if (auto* main = MainSplineUser()) MoveTip(main->Evaluate(0.0));
    ClipAll(0.0, 0.0);
    if (_follower) _follower->gameObject()->SetActive(false);
    if (dragIcon) {
        engine::GameObject* icon = dragIcon->gameObject();
        // The tween goes first, or a running wiggle or shrink would overwrite the scale and
        // rotation set below.
        Utils::TweenerDestroyHelper::KillTween(icon, false);
        dragIcon->SetLocalScale(dragIconOriginScale);
        dragIcon->SetLocalRotation(engine::Quaternion::identity());
        icon->SetActive(true);
    }
    SetActive(endEffect.get(), false);
    if (endIconTran) endIconTran->gameObject()->SetActive(false);
    gameObject()->SetActive(false);
}

// Prefers the owner, because the stroke's own object is switched off by Restart; a stroke without
// an owner runs its routines itself.
engine::Behaviour* WritingStroke::RoutineHost() {
    if (CharacterWriting* owner = m_CharacterMono.get()) return owner;
    return this;
}

void WritingStroke::StartDrawing() {
    gameObject()->SetActive(true);
    engine::Behaviour* host = RoutineHost();
    // An owner that is not active in the hierarchy is passed over in favour of the stroke, which
    // was activated just above.
    if (!host->gameObject()->activeInHierarchy()) host = this;
    _beginCor = host->StartCoroutine(BeginDrawing());
}

engine::Routine WritingStroke::BeginDrawing() {
    // The stroke can be destroyed during the wait; the reference is tested before members are used
    // again.
    engine::Ref<WritingStroke> self(this);
    co_await engine::NextFrame();
    if (!self) co_return;
    if (auto* main = MainSplineUser()) MoveTip(main->Evaluate(0.0));
    // The touch handlers ignore everything outside Drawing, so touches in the frame before this
    // line have no effect.
    CurState = StrokState::Drawing;
    if (_follower) _follower->gameObject()->SetActive(true);
    SetActive(dragEffect.get(), true);
    if (dragIcon) _wiggleCor = RoutineHost()->StartCoroutine(Wiggle());
    playEndIcon();
}

// One round takes 2.6 seconds: 2 of rest, 0.3 tilting to 15 degrees and 0.3 back. The icon is
// tested after each wait because it can be destroyed meanwhile.
engine::Routine WritingStroke::Wiggle() {
    engine::Ref<engine::Transform> icon = dragIcon;
    while (icon) {
        co_await engine::WaitForSeconds(2.0f);
        if (!icon) co_return;
        Utils::TweenerDestroyHelper::Record(icon->gameObject(), tween::LocalRotate(icon.get(), engine::Vector3(0, 0, WiggleAngle), 0.3f));
        co_await engine::WaitForSeconds(0.3f);
        if (!icon) co_return;
        Utils::TweenerDestroyHelper::Record(icon->gameObject(), tween::LocalRotate(icon.get(), engine::Vector3::zero(), 0.3f));
        co_await engine::WaitForSeconds(0.3f);
    }
}

void WritingStroke::playEndIcon() {
    stopEndIcon();
    if (!endIconTran) return;
    playEndIconCor = RoutineHost()->StartCoroutine(PopEndIcon());
}

engine::Routine WritingStroke::PopEndIcon() {
    engine::Ref<engine::Transform> holder = endIconTran;
    // Shrunk before it is shown, so the icon does not flash at full size; OutBack then overshoots
    // 1 slightly and settles.
    holder->SetLocalScale(MinimalScale);
    holder->gameObject()->SetActive(true);
    Utils::TweenerDestroyHelper::Record(holder->gameObject(),
                                        tween::Scale(holder.get(), 1.0f, IconScaleSeconds).SetEase(tween::Ease::OutBack));
    co_await engine::WaitForSeconds(IconScaleSeconds);
}

void WritingStroke::stopEndIcon() {
    if (playEndIconCor && RoutineHost()) RoutineHost()->StopCoroutine(playEndIconCor);
    playEndIconCor = {};
}

// Only lets go of the finger. Clip and tip stay, so tracing resumes from the same place.
void WritingStroke::stopTracing() {
    _tracing = false;
    _fingerID = -1;
}

engine::Vector3 WritingStroke::ToWorld(float x, float y) const {
    const engine::Vector3 screen(x, y, 0.0f);
    if (const engine::Camera* camera = engine::Camera::main()) {
        engine::Vector3 world = camera->ScreenToWorldPoint(screen);
        // The spline's depth replaces the camera's, which keeps the point in the drawing plane.
        world.z = TheSplineComputer ? TheSplineComputer->transform()->position().z : transform()->position().z;
        return world;
    }
    // Without a main camera the screen is the lesson's default view: size 5 on the origin.
    const float half = std::max(1, engine::Screen::height()) * 0.5f;
    // On a 2000 by 1000 screen one pixel is 0.01 units, so pixel (1500, 750) becomes (5, 2.5). The
    // lower bound of 1 on the height avoids a division by zero.
    const float units = 5.0f / half;
    return {(x - std::max(1, engine::Screen::width()) * 0.5f) * units, (y - half) * units, transform()->position().z};
}

engine::Vector3 WritingStroke::GetTouchPosition() const {
    const engine::Vector3 pointer = engine::Input::mousePosition();
    return ToWorld(pointer.x, pointer.y);
}

void WritingStroke::HandleTouchDown(TBCommon::TBTouch* touch) {
    if (!touch || CurState != StrokState::Drawing) return;
    const engine::Vector3 world = ToWorld(touch->touchPosition.x, touch->touchPosition.y);
    if (PlanarDistance(world, _lastTraceResult.position) > startDistance) return;
    _tracing = true;
    _fingerID = touch->fingerId;
}

void WritingStroke::HandleTouching(TBCommon::TBTouch* touch) {
    if (!touch || CurState != StrokState::Drawing || !_tracing || touch->fingerId != _fingerID) return;
    auto* main = MainSplineUser();
    if (!main) return;
    // Tests the clip left by the previous movement, before this one is applied.
    if (ClipEnd() >= myEndValue) {
        Done();
        return;
    }
    const engine::Vector3 world = ToWorld(touch->touchPosition.x, touch->touchPosition.y);
    engine::splines::SplineSample projected;
    // With the tip at 0.40 only 0.35 to 0.45 is searched. This keeps the tip from jumping to
    // another arm where the stroke crosses itself, and limits one event to 5 percent of progress.
    main->Project(world, projected, std::max(0.0, _lastTraceResult.percent - ProjectRange),
                  std::min(1.0, _lastTraceResult.percent + ProjectRange));
    // A projection at 0.38 behind a tip at 0.40 is replaced by the tip, so the drawing never
    // shrinks and the deviation below is measured from the tip.
    const engine::splines::SplineSample candidate = projected.percent < _lastTraceResult.percent ? _lastTraceResult : projected;
    if (PlanarDistance(candidate.position, world) > maxDeviation) {
        stopTracing();
        return;
    }
    OnDrawing(candidate);
}

void WritingStroke::HandleTouchUp(TBCommon::TBTouch* touch) {
    // Lifting a finger other than the tracing one changes nothing.
    if (!touch || CurState != StrokState::Drawing || touch->fingerId != _fingerID) return;
    stopTracing();
}

void WritingStroke::OnDrawing(const engine::splines::SplineSample& result) {
    // Copied before MoveTip overwrites it; the travelled length below needs the old percent.
    const engine::splines::SplineSample old = _lastTraceResult;
    for (const auto& path : _paths)
        if (path) path->SetClipTo(result.percent);
    MoveTip(result);
    if (followerRotate && dragIcon) {
        auto* main = MainSplineUser();
        const float travelled = main && result.percent > old.percent ? main->CalculateLength(old.percent, result.percent) : 0.0f;
        engine::Vector3 euler = dragIcon->localEulerAngles();
        // The icon rolls with the distance covered: 0.25 units turn it by -25 degrees. A finger
        // that gains no ground adds no turn.
        euler.z -= DegreesPerUnit * travelled;
        dragIcon->SetLocalEulerAngles(euler);
    }
}

void WritingStroke::Done() {
    if (CurState == StrokState::Done) return;
    // Set before the routine starts, so touches arriving during the fill are ignored and a second
    // Done returns early.
    CurState = StrokState::Done;
    stopTracing();
    engine::Behaviour* host = RoutineHost();
    if (!host->gameObject()->activeInHierarchy()) host = this;
    _doneCor = host->StartCoroutine(DoneRoutine());
}

engine::Routine WritingStroke::DoneRoutine() {
    engine::Ref<WritingStroke> self(this);
    for (const auto& path : _paths)
        if (path) path->SetClipFrom(0.0);
    auto* main = MainSplineUser();
    if (main) {
        engine::Ref<engine::splines::SplineUser> user = main;
        // Runs from the present clip end to 1 in 0.2 seconds, moving tip and clip together. The
        // lambdas hold references and test them, because the tween may step after the stroke is
        // gone.
        Utils::TweenerDestroyHelper::Record(
            gameObject(), tween::To([user] { return user ? static_cast<float>(user->clipTo()) : 1.0f; },
                                    [self, user](float value) {
                                        if (!self || !user) return;
                                        self->MoveTip(user->Evaluate(value));
                                        self->ClipAll(0.0, value);
                                    },
                                    1.0f, DoneFillSeconds));
    }
    co_await engine::WaitForSeconds(DoneFillSeconds);
    if (!self) co_return;
    // Sets the full range outright, so the end result does not depend on the tween's last step
    // having run.
    if (main) ClipAll(0.0, 1.0);
    stopEndIcon();
    if (dragIcon) {
        engine::Ref<engine::Transform> icon = dragIcon;
        Utils::TweenerDestroyHelper::Record(icon->gameObject(),
                                            tween::Scale(icon.get(), MinimalScale, IconScaleSeconds).SetEase(tween::Ease::InBack),
                                            [icon] {
                                                // Hidden only when the shrink has finished; Restart
                                                // activates it again.
                                                if (icon) icon->gameObject()->SetActive(false);
                                            });
    }
    if (endIconTran) endIconTran->gameObject()->SetActive(false);
    SetActive(endEffect.get(), true);
    if (endEffect) endEffect->Play();
    gameObject()->SetActive(true);
    // Comes last, so the listener finds the stroke full and its end effect started, while the drag
    // icon may still be shrinking.
    if (OnDoneCallback) OnDoneCallback(this);
}

// Shows the finished stroke at once, without effect or callback. CurState is left alone, so this
// does not open the stroke to touches.
void WritingStroke::ShowStrock() {
    ClipAll(0.0, 1.0);
    if (endIconTran) endIconTran->gameObject()->SetActive(true);
    SetActive(endEffect.get(), false);
    gameObject()->SetActive(true);
}

// Takes 0 to 100, so 25 clips at 0.25. ClipEnd follows, but the tip and the follower stay where
// they were.
void WritingStroke::SetProgress(float percent) {
    for (const auto& path : _paths)
        if (path) path->SetClipTo(percent / 100.0f);
}

void WritingStroke::Subscribe(bool subscribe) { SubscribeTouches(this, subscribe, isListenerRegisted); }

// TBInput's events would otherwise keep handlers bound to a destroyed stroke.
void WritingStroke::OnDestroy() { Subscribe(false); }

}  // namespace TB::QL::SVGCharacter
