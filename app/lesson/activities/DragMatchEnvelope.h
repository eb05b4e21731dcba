#pragma once

#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"

namespace engine {
class Transform;
}

namespace TB::QL::Lesson {

// The envelope a review card comes out of: two flaps folded by their vertical scale. Opening
// (up) folds the lower flap away, then raises the upper one; closing does the reverse. The folds
// die with the envelope. Main thread only.
class DragMatchEnvelope : public engine::Behaviour {
public:
    static constexpr float FoldTime = 0.2f;

    engine::Ref<engine::Transform> upLip;
    engine::Ref<engine::Transform> downLip;

    // Both folds, then `done`.
    void PlayLib(bool up, std::function<void()> done);
    // The flaps before a fold towards `up`: the one that opens last stands shut.
    void SetLip(bool up);
    // A content-testing aid: a random fold, then the log line "lip done".
    void test();

private:
    ENGINE_FIELDS(upLip, downLip)
};

}  // namespace TB::QL::Lesson
