#pragma once

#include "engine/core/Behaviour.h"

namespace TBCommon {

// Bobs its object up and down forever: local y = the starting y + sin(t ÷ timePerHover × 2π) ×
// hoverDistance, t in game seconds. Switched off and on again it resumes where it stopped.
class ConstantHover : public engine::Behaviour {
public:
    bool startAtRandomDistance = false;
    float hoverDistance = 0.3f;
    float timePerHover = 1.0f;

    void Reset();
    void Toggle(bool on);
    bool IsOn() const { return _on; }

protected:
    void Start() override { Reset(); }
    void Update() override;

private:
    float _origY = 0.0f;
    float _startTime = 0.0f;
    bool _on = true;
    float _lastTimeDelta = 0.0f;
};

}  // namespace TBCommon
