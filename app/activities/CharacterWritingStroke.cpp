/*
 * Lets one stroke be traced by finger or played automatically, by moving the end of the clip range
 * of a mesh drawn along the centre line. Initialize comes first because Setup needs the mask for
 * sorting and clipping, and DoStart then activates the object. StartRoutine measures the spline a
 * frame later, and touches count only after that. Tracing and automatic play both end in
 * FinishWriting, which swaps the drawn mesh for the coloured outline mask, waits for the voice if
 * there is one, and then cleans up and reports.
 */
#include "app/activities/CharacterWritingStroke.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "TBFramework/common/Input/TBInput.h"
#include "TBFramework/common/Input/TBTouch.h"
#include "app/activities/WritingEffectLoader.h"
#include "app/activities/WritingIcon.h"
#include "app/activities/WritingLinks.h"
#include "app/activities/WritingTouches.h"
#include "app/utils/DelayInvoker.h"
#include "app/utils/EffectPlayer.h"
#include "engine/core/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/core/Resources.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/SpriteMask.h"
#include "engine/text/EnumNames.h"
#include "tween/Sequence.h"
#include "tween/Shortcuts.h"

namespace TB::QL::SVGCharacter {
namespace {

// Touches and splines meet in the drawing plane; depth plays no part.
float PlanarDistance(const engine::Vector3& a, const engine::Vector3& b) {
    return std::hypot(a.x - b.x, a.y - b.y);
}

// Floating-point slack for the distance limits, far below a pixel.
constexpr float DistanceSlack = 1e-4f;

void SetActive(engine::Component* component, bool active) {
    if (component) component->gameObject()->SetActive(active);
}

engine::Renderer* FirstRenderer(engine::GameObject* object) {
    return object ? object->GetComponentInChildren<engine::Renderer>(true) : nullptr;
}

}  // namespace

// Built once on first use. The position in the array is the numeric value of the StrokeName, so a
// value inserted in the middle of the enum needs its length inserted at the same place.
// FinishWriting uses the result as the time to wait for the spoken name.
const std::map<StrokeName, float>& CharacterWritingStroke::StrokeVOLengthDictionary() {
    static const std::map<StrokeName, float> lengths = [] {
        constexpr float seconds[] = {0.0f,  1.02f, 1.23f, 1.39f, 1.26f, 1.49f, 1.62f, 2.04f, 1.49f, 2.67f, 2.12f,
                                     2.02f, 2.41f, 2.1f,  1.68f, 2.12f, 0.89f, 0.84f, 0.94f, 1.15f, 1.13f, 1.39f,
                                     1.52f, 1.49f, 1.62f, 1.34f, 1.7f,  1.52f, 1.7f,  1.62f, 2.25f, 2.02f, 1.6f};
        std::map<StrokeName, float> map;
        for (int i = 0; i < static_cast<int>(std::size(seconds)); ++i) map[static_cast<StrokeName>(i)] = seconds[i];
        return map;
    }();
    return lengths;
}

// Takes the later of two points: a fixed share of the way from start to end, and the point a fixed
// length before the end. On a long stroke the second usually decides. On a stroke only
// AutoFinishLength long the second falls to zero or below, and the share keeps the stroke from
// finishing at the first touch.
double CharacterWritingStroke::FinishPercent(double startPercent, double endPercent, float splineLength) {
    const double share = startPercent + MinFinishPercent * (endPercent - startPercent);
    // A spline without length would cause a division by zero, so the end itself is required
    // instead.
    const double nearEnd = splineLength > 0.0f ? endPercent - AutoFinishLength / splineLength : endPercent;
    return std::max(share, nearEnd);
}

void CharacterWritingStroke::Initialize(engine::Renderer* strokeMask, const engine::Color& characterColor) {
    _maskRenderer = strokeMask;
    _characterColor = characterColor;
    _mainCamera = engine::Camera::main();
    // The object stays inactive until DoStart, so a stroke whose turn has not come shows nothing.
    gameObject()->SetActive(false);
}

// Returns a hidden icon, or null for an empty path, a missing parent or a prefab that does not
// load. Icons are therefore optional, and the code using them checks for null.
engine::GameObject* CharacterWritingStroke::MakeIcon(const std::string& templatePath, engine::Transform* parent,
                                                     int sorting) {
    if (templatePath.empty() || !parent) return nullptr;
    const engine::Prefab* prefab = engine::Resources::LoadPrefab(templatePath);
    if (!prefab) return nullptr;
    engine::GameObject* icon = prefab->Instantiate(parent);
    if (!icon) return nullptr;
    icon->transform()->SetLocalPosition(engine::Vector3::zero());
    icon->transform()->SetLocalRotation(engine::Quaternion::identity());
    // The pictures are built before the renderer is looked up, so a renderer that appears while
    // building is found too.
    for (auto* picture : icon->GetComponentsInChildren<WritingIcon>(true)) picture->Build();
    // Only the first renderer found gets the sorting order; further ones in the icon keep theirs.
    if (auto* renderer = FirstRenderer(icon)) renderer->SetSortingOrder(sorting);
    icon->SetActive(false);
    return icon;
}

void CharacterWritingStroke::Setup(CharacterEffectType effectType, int index, StrokeName strokeName, bool playStrokeVO,
                                   int standardSorting) {
    _effectType = effectType;
    _strokeIndex = index;
    _strokeName = strokeName;
    _playStrokeVO = playStrokeVO;
    _standardSorting = standardSorting;
    // An empty range draws nothing until tracing or automatic play moves its end.
    if (meshGenerator) meshGenerator->SetClipRange(0.0, 0.0);
    if (_maskRenderer) _maskRenderer->SetSortingOrder(DefaultSorting());
    auto* meshRenderer = meshGenerator ? meshGenerator->GetComponent<engine::MeshRenderer>() : nullptr;
    if (meshRenderer) meshRenderer->SetSortingOrder(SplineSorting());
    // The drawn part is wider than its stroke: it shows only inside the stroke's outline, whose
    // mask holds the drawn parts' order alone (the finished masks below it, the effects above).
    if (auto* shape = MaskShape(); shape && meshRenderer) {
        shape->SetCustomRangeActive(true);
        shape->SetBackSortingLayerID(meshRenderer->sortingLayerID());
        shape->SetBackSortingOrder(FinishSorting());
        shape->SetFrontSortingLayerID(meshRenderer->sortingLayerID());
        shape->SetFrontSortingOrder(SplineSorting());
        // DoStart switches the shape on when this stroke's turn comes, and FinishWriting switches
        // it off again.
        shape->SetEnabled(false);
        meshRenderer->SetMaskInteraction(engine::SpriteMaskInteraction::VisibleInsideMask);
    }

    std::shared_ptr<const WritingEffect> effect;
    // Stays false if no effect loads or it has no notice icon, and NoticeRoutine then ends without
    // a hint.
    _hasNoticeIcon = false;
    if (WritingEffectLoader::LoadWritingEffect(effectType, effect) && effect) {
        _rotateFollowIcon = effect->rotateDragIcon;
        if (_followEffect) {
            if (!effect->dragEffect.empty()) _followEffect->SetParticle(engine::Resources::LoadPrefab(effect->dragEffect));
            _followEffect->SetSortingOrder(FollowerEffectSorting());
            // The offsets stack the icons: with a standard order of 100 the dragged icon gets 110,
            // the hint 108 and the end icon 106, so the dragged one stays on top where they meet.
            _followIcon = MakeIcon(effect->dragIcon, _followEffect->transform(), _standardSorting + 10);
        }
        if (_noticeFollower) {
            _noticeIcon = MakeIcon(effect->noticeIcon, _noticeFollower->transform(), _standardSorting + 8);
            if (_noticeIcon) {
                _hasNoticeIcon = true;
                // The callback holds its own reference, so it can tell when the icon has been
                // destroyed.
                engine::Ref<engine::GameObject> icon = _noticeIcon;
                // Hides the hint when its run reaches the end; NoticeRoutine shows it again for
                // the next run.
                _noticeFollower->onEndReached().Add(engine::Delegate<void()>(this, [icon] {
                    if (icon) icon->SetActive(false);
                }));
            }
        }
        if (_endEffect) {
            if (!effect->endEffect.empty()) _endEffect->SetParticle(engine::Resources::LoadPrefab(effect->endEffect));
            _endEffect->SetSortingOrder(EndEffectSorting());
            _endIcon = MakeIcon(effect->endIcon, _endEffect->transform(), _standardSorting + 6);
        }
        if (!effect->strokeMaterial.empty() && meshRenderer)
            meshRenderer->SetSharedMaterial(std::make_shared<engine::Material>(effect->strokeMaterial));
    }
    // The carriers have no meaningful position yet; StartRoutine places them before it shows them.
    SetActive(_followEffect.get(), false);
    SetActive(_endEffect.get(), false);
    SetActive(_noticeFollower.get(), false);
}

void CharacterWritingStroke::DoStart(bool autoPlay, float noticeDelay, float playSpeed, bool enableTouch,
                                     StrokeCallback finishingCallback, StrokeCallback finishedCallback) {
    _autoPlay = autoPlay;
    _noticeDelay = noticeDelay;
    // The speed is a divisor in StartAutoPlay and NoticeRoutine, so zero or less is replaced by 2.
    _playSpeed = playSpeed > 0.0f ? playSpeed : 2.0f;
    _enableTouch = enableTouch;
    _finishingCallback = std::move(finishingCallback);
    _finishedCallback = std::move(finishedCallback);
    _strokeFinishing = false;
    // Blocks HandleTouchDown until StartRoutine has measured the spline again.
    _dataReady = false;
    _touchTrail.clear();
    if (!_mainCamera) _mainCamera = engine::Camera::main();
    // The mask shows the plain character colour while the stroke is being written; FinishWriting
    // changes it to the writing colour.
    ChangeWritingMaskMaterial(_maskMaterial, _characterColor);
    // Only the stroke being written bounds the ink: the others' outlines must not show the
    // current stroke's ink where they cross it.
    if (auto* shape = MaskShape()) shape->SetEnabled(true);
    gameObject()->SetActive(true);
    _startCoroutine = StartCoroutine(StartRoutine());
}

engine::Routine CharacterWritingStroke::StartRoutine() {
    if (!spline) co_return;
    spline->Rebuild();
    co_await engine::NextFrame();
    _points = GetWritingPoints(engine::splines::SplineComputer::Space::World);
    // Without two points no start and end can be told apart, so the routine stops with the stroke
    // not ready for touches.
    if (_points.size() < 2) co_return;
    engine::splines::SplineSample sample;
    // Index 1 and the second to last point are the centre line's own ends, because
    // MedianSplinePoints adds an extension point outside each of them. Hand-made points are read
    // the same way, so their outermost points also lie outside the traced section.
    spline->Project(_points[1], sample);
    _startPosition = _lastPosition = sample.position;
    _startPercent = _lastPercent = sample.percent;
    _splineLength = spline->CalculateLength();
    spline->Project(_points[_points.size() - 2], sample);
    _endPosition = sample.position;
    _endPercent = sample.percent;
    _finishPercent = FinishPercent(_startPercent, _endPercent, _splineLength);
    const float size = _mainCamera ? _mainCamera->orthographicSize() : DefaultCameraSize;
    // Scales the reach with the view: a camera showing twice the default size doubles the distance
    // in world units, which stays the same share of the screen.
    _enableDistance = size / (DefaultCameraSize / DefaultEnableDistance);
    // The default limit applies to a frame of 1/60 s and is turned into a distance per second
    // here. HandleTouching multiplies it by the frame time, so at 30 frames a second a finger may
    // stray twice as far as at 60.
    _maxDistanceFactor = size * DefaultMaxDistance / DefaultCameraSize / (1.0f / 60.0f);
    // Set only once positions, percents and limits are known, since the touch handlers rely on
    // them.
    _dataReady = true;

    if (_followEffect) _followEffect->transform()->SetPosition(_startPosition);
    if (_endEffect) _endEffect->transform()->SetPosition(_endPosition);
    if (_noticeFollower) {
        _noticeFollower->SetSpline(spline.get());
        // Keeps the hint within the traced section, off the extensions at both ends.
        _noticeFollower->SetClipRange(_startPercent, _endPercent);
        _noticeFollower->transform()->SetPosition(_startPosition);
        _noticeFollower->SetFollow(false);
    }
    SetActive(_followEffect.get(), true);
    SetActive(_endEffect.get(), true);
    if (!_autoPlay) SetActive(_noticeFollower.get(), true);
    if (_followEffect) _followEffect->Play();
    StartIconAnimation();

    if (_autoPlay) {
        co_await engine::WaitForSeconds(0.5f);
        StartAutoPlay();
        co_return;
    }
    if (_noticeFollower) _noticeFollower->Rebuild();
    co_await engine::NextFrame();
    StartNoticeAnimation();
    // Touches are connected last and only for strokes written by hand; automatic play has returned
    // above.
    if (_enableTouch) Subscribe(true);
}

void CharacterWritingStroke::StartIconAnimation() {
    if (_effectType == CharacterEffectType::None) return;
    if (_followIcon) {
        auto* icon = _followIcon->transform();
        // The icon starts at zero size before it is shown, so it grows in and does not flash at
        // full size.
        icon->SetLocalScale(engine::Vector3::zero());
        _followIcon->SetActive(true);
        _followIconTweener = tween::Scale(icon, 1.0f, IconScaleDuration).SetEase(tween::Ease::OutBack);
        if (!_autoPlay) {
            // Wiggles the icon without end to invite a touch. The sequence is kept alive because
            // HandleTouchDown pauses it and HandleTouchUp restarts it; StopWriting kills it.
            _iconLoopSequence = tween::NewSequence()
                                    .Append(tween::LocalRotate(icon, engine::Vector3(0, 0, 15), 0.3f))
                                    .Append(tween::LocalRotate(icon, engine::Vector3(0, 0, -15), 0.3f))
                                    .AppendInterval(2.0f)
                                    .SetLoops(-1)
                                    .SetAutoKill(false);
        }
    }
    if (_endIcon) {
        _endIcon->transform()->SetLocalScale(engine::Vector3::zero());
        _endIcon->SetActive(true);
        _endIconTweener = tween::Scale(_endIcon->transform(), 1.0f, IconScaleDuration).SetEase(tween::Ease::OutBack);
    }
}

void CharacterWritingStroke::StartAutoPlay() {
    if (!meshGenerator || !spline) return;
    // The length is in world units and the speed in units a second, so a spline of 4 units at
    // speed 2 takes 2 seconds.
    const float duration = _splineLength / _playSpeed;
    // The tween may still run after the stroke is destroyed, so its callbacks hold a reference
    // that they can check.
    engine::Ref<CharacterWritingStroke> self(this);
    _autoPlayTweener = tween::To([self] { return self ? static_cast<float>(self->ClipEnd()) : 1.0f; },
                                 [self](float value) {
                                     if (!self) return;
                                     self->meshGenerator->SetClipTo(value);
                                     if (self->_followEffect)
                                         self->_followEffect->transform()->SetPosition(
                                             self->spline->EvaluatePosition(value));
                                 },
                                 1.0f, duration)
                           .SetEase(tween::Ease::Linear)
                           .OnComplete([self] {
                               if (!self) return;
                               // The handle is dropped first because the tween has completed, and
                               // FinishWriting may go straight on to StopWriting, which kills the
                               // handles still set.
                               self->_autoPlayTweener = {};
                               self->FinishWriting();
                           });
}

double CharacterWritingStroke::ClipEnd() const { return meshGenerator ? meshGenerator->clipTo() : 0.0; }

engine::Vector3 CharacterWritingStroke::TouchWorld(const TBCommon::TBTouch& touch) const {
    const engine::Vector3 screen(touch.touchPosition.x, touch.touchPosition.y, 0.0f);
    if (_mainCamera) return _mainCamera->ScreenToWorldPoint(screen);
    // Without a main camera the screen is read as the lesson's default view: orthographic, size
    // 5, centred on the origin.
    const float half = std::max(1, engine::Screen::height()) * 0.5f;
    // With a height of 1000 pixels, half is 500 and a pixel is 0.01 units, so a touch at y 750
    // lies at 2.5. The lower bound of 1 on the height prevents a division by zero.
    const float unitsPerPixel = DefaultCameraSize / half;
    return {(screen.x - std::max(1, engine::Screen::width()) * 0.5f) * unitsPerPixel, (screen.y - half) * unitsPerPixel, 0.0f};
}

// Accepts a single finger at a time, and only near the point the trace has reached. After a lift
// the stroke is therefore picked up where it stopped and not at its start.
void CharacterWritingStroke::HandleTouchDown(TBCommon::TBTouch* touch) {
    if (!touch || !_enableTouch || _strokeFinishing || !_dataReady || _fingerId != NoFinger) return;
    const engine::Vector3 world = TouchWorld(*touch);
    if (PlanarDistance(world, _lastPosition) > _enableDistance + DistanceSlack) return;
    _fingerId = touch->fingerId;
    // Starts a new piece of the trail, stored in local coordinates so that it follows the object
    // if that moves.
    _touchTrail.push_back({transform()->InverseTransformPoint(world)});
    // The first touch skips the extension before the line's own start, so the drawn part begins at
    // _startPercent and not at 0.
    if (meshGenerator && ClipEnd() < _startPercent) meshGenerator->SetClipTo(_startPercent);
    if (_iconLoopSequence) _iconLoopSequence.Pause();
    StopNoticeAnimation();
}

void CharacterWritingStroke::HandleTouching(TBCommon::TBTouch* touch) {
    if (!touch || _fingerId == NoFinger || touch->fingerId != _fingerId || _strokeFinishing || !spline) return;
    _maxDistance = engine::Time::deltaTime() * _maxDistanceFactor;
    const engine::Vector3 world = TouchWorld(*touch);
    engine::splines::SplineSample sample;
    // The search is limited to a window around the last percent. Where a stroke crosses itself or
    // runs close by, the nearest point overall could lie on another part and the trace would jump
    // there.
    spline->Project(world, sample, std::max(0.0, _lastPercent - ProjectOffsetPercent),
                    std::min(1.0, _lastPercent + ProjectOffsetPercent));
    if (PlanarDistance(world, sample.position) > _maxDistance + DistanceSlack) {
        // Straying too far counts as lifting the finger: the hint comes back, and the finger has
        // to touch down again near the last position.
        HandleTouchUp(touch);
        return;
    }
    if (!_touchTrail.empty()) _touchTrail.back().push_back(transform()->InverseTransformPoint(world));
    // Reaching the finish percent completes the stroke even though some length is left. Otherwise
    // only forward movement counts; moving back leaves the drawn part as it is.
    if (sample.percent >= _finishPercent) {
        FinishWriting();
    } else if (sample.percent > _lastPercent) {
        UpdateSpline(sample.position, sample.percent);
    }
}

void CharacterWritingStroke::HandleTouchUp(TBCommon::TBTouch* touch) {
    if (!touch || _fingerId == NoFinger || touch->fingerId != _fingerId) return;
    _fingerId = NoFinger;
    // A stroke that is finishing needs no further invitation; in the other cases the icon wiggles
    // and the hint runs again.
    if (_strokeFinishing || ClipEnd() >= _finishPercent) return;
    if (_iconLoopSequence) _iconLoopSequence.Restart();
    StartNoticeAnimation();
}

void CharacterWritingStroke::UpdateSpline(const engine::Vector3& position, double percent) {
    meshGenerator->SetClipTo(percent);
    if (_followEffect) _followEffect->transform()->SetPosition(position);
    // The icon turns in proportion to the distance moved, 0.1 units giving 10, so the last
    // position must not be updated before this.
    if (_rotateFollowIcon && _followIcon)
        _followIcon->transform()->Rotate(engine::Vector3(0, 0, -1), 100.0f * PlanarDistance(_lastPosition, position));
    _lastPosition = position;
    _lastPercent = percent;
}

// Without allowBack the drawn part can only grow: asking for 0.4 when 0.6 is drawn changes
// nothing. The finish check compares with the end of the line, not with the earlier finish percent
// used for touches.
void CharacterWritingStroke::SetClip(float progress, bool allowBack, bool checkFinish) {
    if (!meshGenerator) return;
    const double p = std::clamp(static_cast<double>(progress), 0.0, 1.0);
    if (allowBack || p > ClipEnd()) meshGenerator->SetClipTo(p);
    if (checkFinish && ClipEnd() >= _endPercent) FinishWriting();
}

void CharacterWritingStroke::SetClipToPosition(const engine::Vector3& position, bool allowBack, bool checkFinish) {
    if (!meshGenerator || !spline) return;
    engine::splines::SplineSample sample;
    // Searches the whole spline, unlike HandleTouching, so the result may be far from the last
    // percent.
    spline->Project(position, sample);
    SetClip(static_cast<float>(sample.percent), allowBack, checkFinish);
}

void CharacterWritingStroke::StartNoticeAnimation() {
    // Stopping first ensures that no more than one hint coroutine runs.
    StopNoticeAnimation();
    if (!gameObject()->activeInHierarchy()) return;
    _noticeCoroutine = StartCoroutine(NoticeRoutine());
}

engine::Routine CharacterWritingStroke::NoticeRoutine() {
    if (_effectType == CharacterEffectType::None || !_hasNoticeIcon || !_noticeFollower || !spline) co_return;
    const double from = ClipEnd();
    // The length is measured only while the drawn part ends before the line does; past that point
    // nothing remains.
    const float remaining = from < _endPercent ? spline->CalculateLength(from, _endPercent) : 0.0f;
    // Close to the end a hint would have hardly any way to run, so it is hidden.
    if (from >= _finishPercent || remaining < MinNoticeLength) {
        if (_noticeIcon) _noticeIcon->SetActive(false);
        co_return;
    }
    co_await engine::WaitForSeconds(_noticeDelay);
    _noticeFollower->SetFollowSpeed(_playSpeed);
    _noticeFollower->SetFollow(true);
    co_await engine::NextFrame();
    if (_followIcon && _noticeIcon) _noticeIcon->transform()->SetRotation(_followIcon->transform()->rotation());
    // One run over the remaining length plus a rest of half a second: 3 units at speed 2 give a
    // cycle of 2 seconds.
    const float cycle = remaining / _playSpeed + 0.5f;
    // Has no exit of its own; StopNoticeAnimation ends it when a finger touches down or the stroke
    // stops.
    while (true) {
        // Before the first touch the drawn part ends at 0, so the start percent is used to keep
        // the hint off the extension.
        _noticeFollower->Restart(std::max(ClipEnd(), _startPercent));
        if (_noticeIcon) _noticeIcon->SetActive(true);
        co_await engine::WaitForSeconds(cycle);
    }
}

void CharacterWritingStroke::StopNoticeAnimation() {
    if (_noticeCoroutine) StopCoroutine(_noticeCoroutine);
    _noticeCoroutine = {};
    if (_noticeFollower) _noticeFollower->SetFollow(false);
    if (_noticeIcon) _noticeIcon->SetActive(false);
}

// Lets go of the finger without bringing back the hint or the wiggle, as HandleTouchUp would;
// further moves are ignored until a new touch down.
void CharacterWritingStroke::PauseWriting() { _fingerId = NoFinger; }

engine::SpriteMask* CharacterWritingStroke::MaskShape() const {
    return _maskRenderer ? _maskRenderer->GetComponent<engine::SpriteMask>() : nullptr;
}

void CharacterWritingStroke::ChangeWritingMaskMaterial(const std::shared_ptr<engine::Material>& material,
                                                       const engine::Color& color) {
    if (!_maskRenderer) return;
    if (material) _maskRenderer->SetSharedMaterial(material);
    // The colour comes after the swap so that it is set on the new material and not on the one
    // just replaced.
    _maskRenderer->material()->SetColor(color);
}

std::vector<engine::Vector3> CharacterWritingStroke::GetWritingPoints(engine::splines::SplineComputer::Space space) const {
    std::vector<engine::Vector3> points;
    if (!spline) return points;
    for (const auto& point : spline->GetPoints(space)) points.push_back(point.position);
    return points;
}

engine::splines::Spline::Type CharacterWritingStroke::GetSplineType() const {
    return spline ? spline->type() : engine::splines::Spline::Type::BSpline;
}

void CharacterWritingStroke::FinishWriting() {
    // Automatic play, touches and SetClip can all lead here, and the flag lets only the first
    // through. It is set before the callback, so a callback that leads back here returns at once.
    if (_strokeFinishing) return;
    _strokeFinishing = true;
    if (_finishingCallback) _finishingCallback(_strokeIndex);
    _fingerId = NoFinger;
    if (meshGenerator) meshGenerator->SetClipTo(1.0);
    if (_endEffect) _endEffect->Play();
    if (_followEffect && _endEffect) _followEffect->transform()->SetPosition(_endEffect->transform()->position());
    // The growing tween may still be running, and two tweens on the same scale would work against
    // each other.
    if (_followIconTweener) _followIconTweener.Kill();
    if (_followIcon)
        _followIconTweener = tween::Scale(_followIcon->transform(), 0.0f, IconScaleDuration).SetEase(tween::Ease::InBack);
    if (_endIconTweener) _endIconTweener.Kill();
    if (_endIcon)
        _endIconTweener = tween::Scale(_endIcon->transform(), 0.0f, IconScaleDuration).SetEase(tween::Ease::InBack);

    // The written look first: the mask in the writing colour, the drawn part off.
    if (_maskRenderer) {
        if (meshGenerator) _maskRenderer->material()->SetColor(meshGenerator->color());
        _maskRenderer->SetSortingOrder(FinishSorting());
    }
    if (spline) spline->SetEnabled(false);
    if (auto* meshRenderer = meshGenerator ? meshGenerator->GetComponent<engine::MeshRenderer>() : nullptr)
        meshRenderer->SetEnabled(false);
    // Left on, this outline would also show the next stroke's ink where the two cross.
    if (auto* shape = MaskShape()) shape->SetEnabled(false);

    // Outside a lesson the report comes after one second. In a lesson it waits for the length of
    // the spoken stroke name, or not at all if no name is spoken or its length is unknown.
    float wait = 0.0f;
    if (!WritingLinks::InLesson()) {
        wait = 1.0f;
    } else {
        WritingLinks::PlayGeneralSound("StrockFinish");
        if (_playStrokeVO && _strokeName != StrokeName::None) {
            WritingLinks::PlayGeneralSound(ToString(_strokeName));
            const auto& lengths = StrokeVOLengthDictionary();
            if (const auto found = lengths.find(_strokeName); found != lengths.end()) wait = found->second;
        }
    }
    if (wait <= 0.0f) {
        // Cleaning up comes before the report, so this stroke no longer listens for touches when
        // the receiver starts another one.
        StopWriting();
        if (_finishedCallback) _finishedCallback(_strokeIndex);
        return;
    }
    // On the persistent delayed-call object, so the report comes even if this object is hidden.
    engine::Ref<CharacterWritingStroke> self(this);
    _finishCoroutine = DelayInvoker::Invoke(nullptr, wait, [self] {
        if (!self) return;
        // The handle is emptied first, so StopWriting does not try to cancel the call that is
        // running.
        self->_finishCoroutine = {};
        self->StopWriting();
        if (self->_finishedCallback) self->_finishedCallback(self->_strokeIndex);
    });
}

void CharacterWritingStroke::Subscribe(bool subscribe) { SubscribeTouches(this, subscribe, _subscribed); }

// Can run more than once, for example after finishing and again on destruction: the handles are
// emptied after use, so a second pass finds nothing left to kill or cancel.
void CharacterWritingStroke::StopWriting() {
    Subscribe(false);
    if (_followEffect) _followEffect->Stop();
    if (_endEffect) _endEffect->Stop();
    if (_iconLoopSequence) _iconLoopSequence.Kill();
    _iconLoopSequence = {};
    StopNoticeAnimation();
    for (auto* handle : {&_followIconTweener, &_endIconTweener, &_autoPlayTweener}) {
        if (*handle) handle->Kill();
        *handle = {};
    }
    SetActive(_followEffect.get(), false);
    SetActive(_endEffect.get(), false);
    SetActive(_noticeFollower.get(), false);
    // Stopping during the wait also drops the pending report, so the finished callback does not
    // come.
    if (_finishCoroutine) DelayInvoker::CancelInvoke(_finishCoroutine);
    _finishCoroutine = {};
}

// Ends tweens, touches and the delayed report, which would otherwise go on after the stroke is
// gone.
void CharacterWritingStroke::OnDestroy() { StopWriting(); }

}  // namespace TB::QL::SVGCharacter
