#pragma once

#include "engine/core/Event.h"
#include "engine/splines/SplineUser.h"

namespace engine::splines {

// Moves its object along a spline within its clip range: each frame (Update, scaled time) by
// followSpeed world units while `follow` is on, forwards or backwards. Reaching the clip's end
// raises onEndReached once (onBeginningReached going back); then, by its wrap mode, it stays
// there (Default), starts again from the other end (Loop) or turns round (PingPong). It places
// its object at the spline's point, turned to run along it when applyRotation is on.
// Main thread only.
class SplineFollower : public SplineUser {
public:
    enum class Wrap { Default = 0, Loop = 1, PingPong = 2 };
    enum class Direction { Forward = 1, Backward = -1 };

    float followSpeed() const { return _followSpeed; }
    // A negative speed runs backwards.
    void SetFollowSpeed(float speed);
    bool follow() const { return _follow; }
    void SetFollow(bool follow) { _follow = follow; }
    Wrap wrapMode() const { return _wrap; }
    void SetWrapMode(Wrap wrap) { _wrap = wrap; }
    Direction direction() const { return _direction; }
    void SetDirection(Direction direction) { _direction = direction; }
    bool applyRotation() const { return _applyRotation; }
    void SetApplyRotation(bool apply) { _applyRotation = apply; }
    // Puts the object at the clip's start when it starts; otherwise where SetPercent put it.
    bool autoStartPosition() const { return _autoStartPosition; }
    void SetAutoStartPosition(bool value) { _autoStartPosition = value; }

    // Where it is.
    const SplineSample& result() const { return _result; }
    double percent() const { return _result.percent; }
    // Places it at a percent (clamped to the clip range), raising nothing.
    void SetPercent(double percent);
    // Places it at a distance along the spline from the clip's start.
    void SetDistance(float distance);
    // Places it at a percent and lets the end be reached again.
    void Restart(double percent);
    // Moves it along by a distance now, as a frame would.
    void Move(float distance);

    Event<>& onEndReached() { return _onEndReached; }
    Event<>& onBeginningReached() { return _onBeginningReached; }

    void Rebuild() override;
    Component* CloneInto(GameObject& copy) const override;
    void RemapReferences(const InstantiateMap& map) override;

protected:
    void Start() override;
    void Update() override;

private:
    void Place();

    float _followSpeed = 1.0f;
    bool _follow = true;
    Wrap _wrap = Wrap::Default;
    Direction _direction = Direction::Forward;
    bool _applyRotation = false;
    bool _autoStartPosition = true;
    bool _atEnd = false;
    SplineSample _result;
    Event<> _onEndReached;
    Event<> _onBeginningReached;
};

}  // namespace engine::splines
