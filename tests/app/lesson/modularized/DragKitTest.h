#pragma once

#include "../KitFixture.h"

namespace TB::QL::Lesson::Modularized::testing {

// The kit's scene with a finger that drags an item and holds it at its goal long enough for a
// copied drag (which moves at the default speed) to arrive before it lets go.
class DragKitTest : public Lesson::testing::KitTest {
protected:
    void DragTo(engine::Vector3 from, engine::Vector3 to) {
        Down(0, from);
        Step();
        Move(0, to);
        RunFor(0.6f);
        Up(0);
        Step();
    }
};

}  // namespace TB::QL::Lesson::Modularized::testing
