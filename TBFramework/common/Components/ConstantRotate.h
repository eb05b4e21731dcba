#pragma once

#include "engine/core/Behaviour.h"

namespace TBCommon {

// Spins its object about one of its own axes at `speed` degrees per second of game time.
class ConstantRotate : public engine::Behaviour {
public:
    enum class RotatingAxis { X = 0, Y = 1, Z = 2 };

    RotatingAxis axis = RotatingAxis::Z;
    float speed = 1.0f;

    float GetLastIncrease() const { return _increase; }
    void Toggle(bool on) { _on = on; }
    bool IsOn() const { return _on; }

protected:
    void Update() override;

private:
    float _increase = 0.0f;
    bool _on = true;
};

}  // namespace TBCommon
