#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector3.h"
#include "engine/physics2d/BoxCollider2D.h"

namespace engine {
class GameObject;
}

namespace TB::QL::Lesson {

// Rice poured grain by grain over pourRiceTime: each grain appears at a random point of the start
// box, drops into the fall box and then settles at its place of RicePosList (x, y and the turn
// about z in degrees). The tweens stop with the object. Main thread only.
class RiceFall : public engine::Behaviour {
public:
    static constexpr float StepTime = 0.5f;

    engine::Ref<engine::GameObject> ricePrefab;
    float pourRiceTime = 1.0f;
    engine::Ref<engine::BoxCollider2D> StartPoint;
    engine::Ref<engine::BoxCollider2D> FallPoint;
    std::vector<engine::Vector3> RicePosList;

    void PourRice();
    int StartedGrains() const { return _started; }

private:
    engine::Routine PourRoutine();
    void FallGrain(int index);

    int _started = 0;
    engine::Coroutine _pouring;

    ENGINE_FIELDS(ricePrefab, pourRiceTime, StartPoint, FallPoint, RicePosList)
};

}  // namespace TB::QL::Lesson
