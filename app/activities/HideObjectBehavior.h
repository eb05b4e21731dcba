#pragma once

#include <string>
#include <vector>

#include "app/activities/InteractBehaviourTrigger.h"
#include "engine/core/GameObject.h"

namespace TB::QL::Core {

// Deactivates the active objects of a subtree whose names are listed (on start too, when asked).
// It never passes control on.
class HideObjectBehavior : public InteractBehaviourTrigger {
public:
    bool _hideOnStart = false;
    engine::Ref<engine::GameObject> _fromGameObject;
    std::vector<std::string> _hidingNames;

    void Hide();

protected:
    void Start() override;
    void DoMyInteractLogic() override { Hide(); }

private:
    ENGINE_DERIVED_FIELDS(InteractBehaviourTrigger, _hideOnStart, _fromGameObject, _hidingNames)
};

}  // namespace TB::QL::Core
