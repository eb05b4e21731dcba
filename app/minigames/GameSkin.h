#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
}

namespace TB::QL {

// A set of alternative looks of one object, one shown at a time. Main thread only.
class GameSkin : public engine::Behaviour {
public:
    std::vector<engine::Ref<engine::GameObject>> Views;
    // When set, the skin shows a random view as it wakes.
    bool refreshOnAwake = true;

    int ViewCount() const { return static_cast<int>(Views.size()); }
    // Shows view `index` and hides the others: an index past the last wraps round, one below 0
    // shows none. The layer is the sorting layer of skins that stack; a single-layer skin ignores
    // it. Answers the view shown.
    engine::GameObject* SetView(int index, int layer = 0);
    // A view drawn uniformly at random.
    engine::GameObject* RandomRefreshView();
    // The views become the object's children, in order.
    void getAllChild();
    int CurrentIndex() const { return _currentIndex; }
    engine::GameObject* CurrentView() const;

protected:
    void Awake() override;

private:
    int _currentIndex = -1;

    ENGINE_FIELDS(Views, refreshOnAwake)
};

}  // namespace TB::QL
