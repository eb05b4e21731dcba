#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

namespace engine {
class GameObject;
class Transform;
}
namespace TB::QL::Utils {
class EffectPlayer;
}

namespace TB::QL::Core {

// A small pool of tap-hint effects shown where the child should tap. At most EFFECT_LIMIT play at
// once; an effect's id is its place in the pool. Idle effects wait, switched off, under a hidden
// object "HintHelper" kept across scene loads. Main thread only.
class HintHelper {
public:
    static constexpr int EFFECT_LIMIT = 6;
    static constexpr const char* EffectPath = "Hint/HintTapEffect";

    // Each answers true and the effect's id when an effect was free, else false and -1.
    static bool ShowTapHintAt(const engine::Vector3& position, int& id, int sortingOrder = 0);
    static bool ShowTapHintAt(const engine::Vector3& position, engine::Transform* parent, int& id, int sortingOrder = 0);
    // Also puts every particle system of the effect on `layer` and the effect at local z `localZ`.
    static bool ShowTapHintAt(const engine::Vector3& position, engine::Transform* parent, int layer, float localZ, int& id,
                              int sortingOrder = 0);
    // True only when the entry's effect had been destroyed and the entry was removed (the ids
    // after it move down by one); a live effect is stopped and put back (false).
    static bool StopTapHint(int id);
    static void StopAllTapHint();
    static int PoolSize();

private:
    static Utils::EffectPlayer* TakeEffect(int& id);
    static Utils::EffectPlayer* NewEffect();
    static engine::GameObject* EffectHolder();
};

}  // namespace TB::QL::Core
