#pragma once

#include "TBFramework/common/Input/TBTouch.h"
#include "engine/core/Behaviour.h"

namespace TBCommon {

// Development aid: a finger (finger -2) steered with the arrow keys at `speed` pixels per second
// and put down while right Alt is held. It acts only in the engine's development environment
// (Application::isEditor) and removes itself elsewhere; one at a time. Main thread only.
class TBKeyboardTouchSimulator : public engine::Behaviour {
public:
    float speed = 200.0f;
    float radius = 0.004f;  // for drawing the finger in development tools

    const TBTouch& touch() const { return _touch; }
    ~TBKeyboardTouchSimulator() override;

protected:
    void Start() override;
    void Update() override;

private:
    engine::Vector2 _currentPosition;
    TBTouch _touch;
    static inline TBKeyboardTouchSimulator* instance = nullptr;
};

}  // namespace TBCommon
