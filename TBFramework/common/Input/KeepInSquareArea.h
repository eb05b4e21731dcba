#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/math/Vector3.h"

namespace TBCommon {

// Keeps its object inside a box (centre ± size / 2 on each axis), in world space or, with
// `local`, in its parent's space; every correction raises OnPositionCorrect, moved or not.
class KeepInSquareArea : public engine::Behaviour {
public:
    using EventHandler = engine::Delegate<void(KeepInSquareArea*)>;

    bool local = false;
    engine::Vector3 worldCenter;
    engine::Vector3 size;
    engine::Event<KeepInSquareArea*> OnPositionCorrect;
    bool doOnFixedUpdate = true;
    bool doOnLateUpdate = true;
    bool doOnUpdate = false;

    void KeepInSquare();

protected:
    void FixedUpdate() override {
        if (doOnFixedUpdate) KeepInSquare();
    }
    void Update() override {
        if (doOnUpdate) KeepInSquare();
    }
    void LateUpdate() override {
        if (doOnLateUpdate) KeepInSquare();
    }
};

}  // namespace TBCommon
