#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

namespace engine {
class Transform;
}

namespace TB::QL::Lesson {

// The scissors that cut the connect cards: one blade snips back and forth while they run along
// the column. Main thread only.
class ConnectWordsScissors : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> rotateCenter;
    engine::Vector3 closeAngle{0, 0, 56};

    bool Snipping() const { return snipping; }
    void ToggleAnimation(bool on);

protected:
    void OnDestroy() override;

private:
    bool snipping = false;

    ENGINE_FIELDS(rotateCenter, closeAngle)
};

}  // namespace TB::QL::Lesson
