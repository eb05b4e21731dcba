#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/testing/EngineTest.h"

namespace tween::testing {

// A fresh world with a fixed frame length that adds up exactly, so frame counts are exact,
// and a journal of the callbacks that ran.
class TweenFixture : public engine::testing::EngineTest {
protected:
    explicit TweenFixture(float frameSeconds) : _frame(frameSeconds) {}

    engine::Transform* NewTransform(const char* name = "Target") {
        return engine::GameObject::Create(name)->transform();
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) Step(_frame);
    }
    std::function<void()> Note(std::string what) {
        return [this, what] { calls.push_back(what); };
    }

    std::vector<std::string> calls;

private:
    float _frame;
};

}  // namespace tween::testing
