#pragma once

#include "TBFramework/common/Input/TBTouch.h"
#include "engine/core/Behaviour.h"

namespace TBCommon {

// Development aid: holding left Alt puts a second finger (finger -2) at the mirror of the mouse
// around where Alt went down, so pinches and twists can be tried with one mouse. It acts only in
// the engine's development environment (Application::isEditor). Main thread only.
class TBDoubleTouchSimulator : public engine::Behaviour {
public:
    float radius = 0.004f;  // for drawing the finger in development tools

    const TBTouch& secondTouch() const { return _secondTouch; }

protected:
    void Start() override;
    void Update() override;

private:
    engine::Vector2 _startPosition;
    engine::Vector2 _currentPosition;
    TBTouch _secondTouch;
    bool _isAltPressed = false;
};

}  // namespace TBCommon
