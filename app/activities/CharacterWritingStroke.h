#pragma once

#include <climits>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "app/activities/CharacterEffectType.h"
#include "app/data/SVGCharacterData.h"
#include "app/utils/EffectPlayer.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/Renderer.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/splines/MeshGenerator.h"
#include "engine/splines/Spline.h"
#include "engine/splines/SplineComputer.h"
#include "engine/splines/SplineFollower.h"
#include "tween/TweenHandle.h"

namespace engine {
class Camera;
class GameObject;
class SpriteMask;
}  // namespace engine
namespace TBCommon {
class TBTouch;
}

namespace TB::QL::SVGCharacter {

// One stroke's centre line of a character being written: the spline the child traces and the
// mesh drawn along its traced part, paired with the stroke's mask, which bounds the drawn part
// while the stroke is written (the part is wider than the stroke). A finger is taken only near
// the tip of what has been traced, and the traced part only grows. Finishing colours the mask
// in the writing colour, plays the stroke's sounds in a lesson and reports, at most once per
// start. Main thread only.
class CharacterWritingStroke : public engine::Behaviour {
public:
    static constexpr float DefaultCameraSize = 5.0f;
    static constexpr float DefaultEnableDistance = 1.0f;
    static constexpr float DefaultMaxDistance = 1.5f;
    static constexpr float ProjectOffsetPercent = 0.05f;
    static constexpr float IconScaleDuration = 0.5f;
    static constexpr float MinNoticeLength = 1.0f;
    static constexpr float AutoFinishLength = 0.3f;
    static constexpr float MinFinishPercent = 0.95f;
    static constexpr int NoFinger = INT_MIN;
    using StrokeCallback = std::function<void(int strokeIndex)>;

    // Seconds a stroke's voice-over lasts, by stroke name.
    static const std::map<StrokeName, float>& StrokeVOLengthDictionary();
    // The later of the two finish bounds: 95 % of the start-to-end span, or 0.3 units before the end.
    static double FinishPercent(double startPercent, double endPercent, float splineLength);

    // Wired on the median template.
    engine::Ref<engine::splines::SplineComputer> spline;
    engine::Ref<engine::splines::MeshGenerator> meshGenerator;
    engine::Ref<Utils::EffectPlayer> _followEffect;
    engine::Ref<Utils::EffectPlayer> _endEffect;
    engine::Ref<engine::splines::SplineFollower> _noticeFollower;

    void Initialize(engine::Renderer* strokeMask, const engine::Color& characterColor);
    void Setup(CharacterEffectType effectType, int index, StrokeName strokeName, bool playStrokeVO, int standardSorting);
    void DoStart(bool autoPlay, float noticeDelay, float playSpeed, bool enableTouch, StrokeCallback finishingCallback,
                 StrokeCallback finishedCallback);
    void SetClip(float progress, bool allowBack, bool checkFinish);
    void SetClipToPosition(const engine::Vector3& position, bool allowBack, bool checkFinish);
    void StopWriting();
    void StartNoticeAnimation();
    void StopNoticeAnimation();
    // Forgets the tracing finger.
    void PauseWriting();
    void ChangeWritingMaskMaterial(const std::shared_ptr<engine::Material>& material, const engine::Color& color);
    std::vector<engine::Vector3> GetWritingPoints(engine::splines::SplineComputer::Space space) const;
    engine::splines::Spline::Type GetSplineType() const;

    engine::splines::SplineComputer* SplineComputer() const { return spline.get(); }
    engine::splines::MeshGenerator* SplineUser() const { return meshGenerator.get(); }
    engine::Renderer* StrokeMask() const { return _maskRenderer.get(); }
    // The mask on the stroke's outline that bounds the drawn part while the stroke is written.
    engine::SpriteMask* MaskShape() const;
    const engine::Color& CharacterColor() const { return _characterColor; }
    int DefaultSorting() const { return _standardSorting - 7; }
    int FinishSorting() const { return _standardSorting - 6; }
    int SplineSorting() const { return _standardSorting - 5; }
    int EndEffectSorting() const { return _standardSorting + 5; }
    int NoticeEffectSorting() const { return _standardSorting + 7; }
    int FollowerEffectSorting() const { return _standardSorting + 9; }

    // The traced state, for the writing and for tests.
    int StrokeIndex() const { return _strokeIndex; }
    StrokeName Name() const { return _strokeName; }
    CharacterEffectType EffectType() const { return _effectType; }
    bool IsFinishing() const { return _strokeFinishing; }
    bool IsTracing() const { return _fingerId != NoFinger; }
    bool IsDataReady() const { return _dataReady; }
    double ClipEnd() const;
    double StartPercent() const { return _startPercent; }
    double EndPercent() const { return _endPercent; }
    double FinishPercentValue() const { return _finishPercent; }
    const engine::Vector3& TipPosition() const { return _lastPosition; }
    const engine::Vector3& StartPosition() const { return _startPosition; }
    float EnableDistance() const { return _enableDistance; }
    engine::GameObject* FollowIcon() const { return _followIcon.get(); }
    engine::GameObject* EndIcon() const { return _endIcon.get(); }
    engine::GameObject* NoticeIcon() const { return _noticeIcon.get(); }
    // Where the tracing finger went since the stroke's start, one piece per touch, in the
    // stroke's own space: the child's own hand rather than the centre line. Empty when the
    // stroke played by itself.
    const std::vector<std::vector<engine::Vector3>>& TouchTrail() const { return _touchTrail; }

    // Touch handlers (TBInput's events); public so a driver without the touch kit can feed them.
    void HandleTouchDown(TBCommon::TBTouch* touch);
    void HandleTouching(TBCommon::TBTouch* touch);
    void HandleTouchUp(TBCommon::TBTouch* touch);

    ENGINE_FIELDS(spline, meshGenerator, _followEffect, _endEffect, _noticeFollower)

protected:
    void OnDestroy() override;

private:
    engine::Routine StartRoutine();
    engine::Routine NoticeRoutine();
    engine::Routine FinishRoutine();
    void FinishWriting();
    void UpdateSpline(const engine::Vector3& position, double percent);
    void StartIconAnimation();
    void StartAutoPlay();
    void ReleaseFinger();
    void Subscribe(bool subscribe);
    engine::Vector3 TouchWorld(const TBCommon::TBTouch& touch) const;
    engine::GameObject* MakeIcon(const std::string& templatePath, engine::Transform* parent, int sorting);

    engine::Ref<engine::Renderer> _maskRenderer;
    std::shared_ptr<engine::Material> _maskMaterial;
    int _standardSorting = 1000;
    engine::Color _characterColor = engine::Color::black();
    bool _rotateFollowIcon = true;
    engine::Ref<engine::GameObject> _followIcon;
    engine::Ref<engine::GameObject> _endIcon;
    engine::Ref<engine::GameObject> _noticeIcon;
    tween::TweenHandle _iconLoopSequence;
    tween::TweenHandle _followIconTweener;
    tween::TweenHandle _endIconTweener;
    tween::TweenHandle _autoPlayTweener;
    engine::Coroutine _finishCoroutine;
    engine::Coroutine _noticeCoroutine;
    engine::Coroutine _startCoroutine;
    engine::Ref<engine::Camera> _mainCamera;
    std::vector<engine::Vector3> _points;
    std::vector<std::vector<engine::Vector3>> _touchTrail;
    double _startPercent = 0.0;
    engine::Vector3 _startPosition;
    double _endPercent = 1.0;
    engine::Vector3 _endPosition;
    double _lastPercent = 0.0;
    engine::Vector3 _lastPosition;
    double _finishPercent = 1.0;
    float _enableDistance = DefaultEnableDistance;
    float _maxDistance = DefaultMaxDistance;
    float _maxDistanceFactor = DefaultMaxDistance * 60.0f;
    int _fingerId = NoFinger;
    int _strokeIndex = 0;
    StrokeCallback _finishingCallback;
    StrokeCallback _finishedCallback;
    StrokeName _strokeName = StrokeName::None;
    bool _playStrokeVO = false;
    float _splineLength = 0.0f;
    bool _autoPlay = false;
    float _noticeDelay = 0.0f;
    float _playSpeed = 2.0f;
    bool _enableTouch = false;
    CharacterEffectType _effectType = CharacterEffectType::None;
    bool _strokeFinishing = false;
    bool _subscribed = false;
    bool _dataReady = false;
    bool _hasNoticeIcon = false;
};

}  // namespace TB::QL::SVGCharacter
