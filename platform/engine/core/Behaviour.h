#pragma once

#include "engine/core/Component.h"

namespace engine {

// Scene logic with the per-frame lifecycle: Awake, OnEnable, Start (once, before the first
// Update after it was enabled), Update, LateUpdate, OnDisable, OnDestroy.
class Behaviour : public Component {
public:
    bool enabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    bool isActiveAndEnabled() const;

protected:
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    virtual void Start() {}
    virtual void Update() {}
    // Every fixed step (Time::fixedDeltaTime of scaled time), before the physics step.
    virtual void FixedUpdate() {}
    virtual void LateUpdate() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnApplicationQuit() {}

private:
    friend class GameObject;
    friend class Runtime;

    bool _enabled = true;
    bool _enabledState = false;  // OnEnable ran and OnDisable has not yet
    bool _started = false;
    bool _inStartQueue = false;
    int _updateIndex = -1;
};

}  // namespace engine
