#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

namespace engine {
class GameObject;
class Transform;
}

namespace TB::QL::Core {

// Tap-hint objects addressed by id (their place in the list), for the hub's tutorial hints and
// the next-task board. Objects are reused, never taken off the list. Main thread only.
class TapHintHelper {
public:
    static constexpr const char* HintPath = "GeneralTapHint";

    static TapHintHelper& Instance();

    // With the id of an entry, shows and places that object (its layer and scale stay); with any
    // other id, makes a new one. Answers the id used; -1 when the template is missing.
    int ShowTapHintAt(const engine::Vector3& position, engine::Transform* parent, int id, int layer, int sortingOrder,
                      float scale);
    void StopTapHint(int id);
    void StopAllTapHint();
    // The object and all below it.
    void SetLayer(int id, int layer);
    engine::GameObject* GetTapHintById(int id) const;
    void ShowExistTapHint(int id);
    int Count() const { return static_cast<int>(_tapHintList.size()); }

private:
    engine::GameObject* NewHint(engine::Transform* parent, float scale) const;
    static void Place(engine::GameObject* hint, const engine::Vector3& position, int sortingOrder);

    std::vector<engine::Ref<engine::GameObject>> _tapHintList;
};

}  // namespace TB::QL::Core
