#pragma once

#include <functional>
#include <vector>

#include "app/activities/CharacterEffectType.h"
#include "app/utils/EffectPlayer.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/splines/SplineComputer.h"
#include "engine/splines/SplinePoint.h"
#include "engine/splines/SplineUser.h"
#include "engine/text/EnumNames.h"

namespace engine {
class Transform;
}
namespace TBCommon {
class TBTouch;
}

namespace TB::QL::SVGCharacter {

class CharacterWriting;

// One hand-made stroke of a legacy writing: its drawn parts (spline users, clipped together)
// grow as a finger traces the main one from its start. A finger is taken within startDistance
// of the tip (any finger takes over), the traced part never goes back, and a finger more than
// maxDeviation from it is let go. The stroke is done at the first movement after its clip end
// reached myEndValue; then it fills to its end and shows its end effect. Its routines run on
// the owning character. Main thread only.
class WritingStroke : public engine::Behaviour {
public:
    enum class StrokState { Unstart = 0, Drawing = 1, Done = 2 };
    enum class StrokeName {
        None = 0, 提 = 1, 弯钩 = 2, 斜钩 = 3, 卧钩 = 4, 竖弯 = 5, 横折折 = 6, 横折钩 = 7, 横撇 = 8, 横折弯钩 = 9,
        竖折折钩 = 10, 横折提 = 11, 横折折撇 = 12, 横撇弯钩 = 13, 横折弯 = 14, 横折折折 = 15, 捺 = 16, 横 = 17,
        竖 = 18, 撇 = 19, 点 = 20, 横折 = 21, 横钩 = 22, 竖折 = 23, 竖提 = 24, 竖钩 = 25, 撇点 = 26, 撇折 = 27,
        竖折折 = 28, 竖弯钩 = 29, 横折折折钩 = 30, 竖折撇 = 31, 横斜钩 = 32,
    };
    static constexpr float ProjectRange = 0.05f;
    static constexpr float DoneFillSeconds = 0.2f;
    static constexpr float IconScaleSeconds = 0.5f;
    static constexpr float WiggleAngle = 15.0f;
    static constexpr float DegreesPerUnit = 100.0f;
    using DoneCallback = std::function<void(WritingStroke*)>;

    // How far before its end a stroke of `length` world units is done: 0.2 units up to 1 unit
    // long, rising linearly to 0.8 units at 7 units and more.
    static float EndOffset(float length);

    StrokState CurState = StrokState::Unstart;
    std::vector<engine::Ref<engine::splines::SplineUser>> _paths;
    engine::Ref<engine::Transform> _follower;
    bool followerRotate = true;
    engine::Ref<engine::splines::SplineComputer> TheSplineComputer;
    StrokeName strokeName = StrokeName::None;
    float startDistance = 1.0f;
    float maxDeviation = 1.5f;
    float myEndValue = 0.0f;
    engine::splines::SplineSample _lastTraceResult;
    bool _tracing = false;
    int _fingerID = -1;
    engine::Ref<Utils::EffectPlayer> dragEffect;
    engine::Ref<Utils::EffectPlayer> endEffect;
    engine::Ref<engine::Transform> dragIcon;
    engine::Vector3 dragIconOriginScale = engine::Vector3::one();
    engine::Ref<engine::Transform> endIconTran;
    DoneCallback OnDoneCallback;
    engine::Ref<CharacterWriting> m_CharacterMono;
    bool isListenerRegisted = false;

    // The stroke as content, where no spline is wired: its points in the object's space, the
    // tube's width and colour, and a full-length guide tube behind it (none at alpha 0). The
    // spline, the tube, the follower with its drag effect and the end effect with its icon holder
    // are made from them when the stroke wakes (or is first set up, if it has not woken).
    std::vector<engine::Vector3> _pathPoints;
    float _pathSize = 0.3f;
    engine::Color _pathColor = engine::Color::black();
    engine::Color _guideColor = engine::Color(0, 0, 0, 0);

    void Setup(int index, CharacterWriting* owner);
    void Restart();
    void StartDrawing();
    void ShowStrock();
    void SetProgress(float percent);
    void InitEffect(CharacterEffectType type);
    void RebuildComputer();
    void playEndIcon();
    void stopEndIcon();
    void stopTracing();
    engine::Vector3 GetTouchPosition() const;

    // Multiplies both touch distances by 1000 / screen width in pixels.
    virtual void Initialize();
    virtual void Done();
    virtual void OnDrawing(const engine::splines::SplineSample& result);

    int StrokeIndex() const { return _strokeIndex; }
    engine::splines::SplineUser* MainSplineUser() const { return _paths.empty() ? nullptr : _paths.front().get(); }
    const char* StrokeVO() const;
    // The width of the tube drawing the spline (0 without one).
    float TubeSize();
    void SetTubeSize(float size);
    double ClipEnd() const;

    // TBInput's events; public so a driver without the touch kit can feed them.
    void HandleTouchDown(TBCommon::TBTouch* touch);
    void HandleTouching(TBCommon::TBTouch* touch);
    void HandleTouchUp(TBCommon::TBTouch* touch);

    ENGINE_FIELDS(CurState, _paths, _follower, followerRotate, TheSplineComputer, strokeName, startDistance, maxDeviation,
                  dragEffect, endEffect, endIconTran, _pathPoints, _pathSize, _pathColor, _guideColor)

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    engine::Behaviour* RoutineHost();
    engine::Routine BeginDrawing();
    engine::Routine Wiggle();
    engine::Routine PopEndIcon();
    engine::Routine DoneRoutine();
    void MoveTip(const engine::splines::SplineSample& tip);
    void ClipAll(double from, double to);
    void BuildFromContent();
    void Subscribe(bool subscribe);
    engine::Vector3 ToWorld(float x, float y) const;

    int _strokeIndex = 0;
    engine::Coroutine playEndIconCor;
    engine::Coroutine _wiggleCor;
    engine::Coroutine _beginCor;
    engine::Coroutine _doneCor;
};
ENGINE_ENUM_NAMES(WritingStroke::StrokState, Unstart, Drawing, Done)
ENGINE_ENUM_NAMES(WritingStroke::StrokeName, None, 提, 弯钩, 斜钩, 卧钩, 竖弯, 横折折, 横折钩, 横撇, 横折弯钩, 竖折折钩, 横折提,
                  横折折撇, 横撇弯钩, 横折弯, 横折折折, 捺, 横, 竖, 撇, 点, 横折, 横钩, 竖折, 竖提, 竖钩, 撇点, 撇折, 竖折折, 竖弯钩,
                  横折折折钩, 竖折撇, 横斜钩)

}  // namespace TB::QL::SVGCharacter
