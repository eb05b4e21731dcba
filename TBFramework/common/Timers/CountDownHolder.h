#pragma once

#include <functional>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "tween/TweenHandle.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace TB::QL::Utils {

// A self-destroying countdown on screen (three, two, one) made from the built-in template
// "Utils/CountDownHolder": each visual pops up, stays half a second and shrinks away while the
// next one shows; then the callback runs and the countdown is gone. n visuals take n × 0.8 s of
// game time. Destroyed early, it stops its tweens and never calls back. Main thread only.
class CountDownHolder : public engine::Behaviour {
public:
    static constexpr const char* _path = "Utils/CountDownHolder";
    static constexpr float ShowSeconds = 0.5f;
    static constexpr float ShrinkSeconds = 0.4f;
    static constexpr float NextAfterShrinkStartSeconds = 0.3f;

    // Shows the countdown of the template; null (logged) when the template is missing or has no
    // CountDownHolder on its root.
    static CountDownHolder* StartCountDown(std::function<void()> callback = {});
    // The built-in template: a screen canvas with the visuals "3", "2" and "1".
    static void RegisterTemplate();
    static engine::GameObject* BuildTemplate(engine::Transform* parent);

    std::vector<engine::Ref<engine::Transform>> countDownVisuals;  // in showing order

protected:
    void OnDestroy() override;

private:
    engine::Routine CountDown(std::function<void()> callback);

    std::vector<tween::TweenHandle> _tweeners;
};

}  // namespace TB::QL::Utils
