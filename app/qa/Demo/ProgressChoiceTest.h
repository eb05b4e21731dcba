#pragma once

#include "engine/core/Behaviour.h"

namespace Test {

// The progress-choice popup's demo: local chapter 1 index 1 against server chapter 2 index 2.
class Test : public engine::Behaviour {
public:
    static constexpr int CameraDepth = 80;
    // Shows the popup; its answer is only logged.
    void DoTest();

protected:
    void Start() override { DoTest(); }
};

}  // namespace Test
