#pragma once

#include <functional>

#include "app/activities/TapChecker.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"

namespace engine {
class Transform;
}

namespace TB::QL::Lesson {

// A small tap target that answers right or wrong: its visual breathes while it can be tapped,
// bounces (then answers true) when right and shakes (answering false at once) when wrong.
// Main thread only.
class TapCollider : public engine::Behaviour {
public:
    engine::Ref<Core::TapChecker> tapChecker;
    engine::Ref<engine::Transform> visual;
    bool IsCorrect = false;

    void Setup(std::function<void(bool)> callback);
    void ToggleEnable(bool enable);

private:
    void HandleTap(const Core::TapInfo& info);

    std::function<void(bool)> _callback;
    bool _listening = false;

    ENGINE_FIELDS(tapChecker, visual, IsCorrect)
};

}  // namespace TB::QL::Lesson
