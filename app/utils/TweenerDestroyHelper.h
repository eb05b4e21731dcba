#pragma once

#include <functional>

#include "tween/Sequence.h"
#include "tween/Tween.h"

namespace engine {
class GameObject;
}

namespace TB::QL::Utils {

class TweenerHolder;

// The tweens of an object, kept on its TweenerHolder so they die with it.
class TweenerDestroyHelper {
public:
    // Hands the tween to the object's holder, attaching one when it has none.
    static void Record(engine::GameObject* object, const tween::Tween& tween, std::function<void()> onFinish = {});
    static void Record(engine::GameObject* object, const tween::Sequence& sequence,
                       std::function<void()> onFinish = {});
    // Nothing for an object without a holder.
    static void KillTween(engine::GameObject* object, bool complete);
    static bool IsTweening(engine::GameObject* object);

private:
    static TweenerHolder* Holder(engine::GameObject* object);
};

}  // namespace TB::QL::Utils
