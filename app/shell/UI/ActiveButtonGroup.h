#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace QL::BS::UI {

class ActiveButton;

// Shows its own object while at least one of the ActiveButtons below it is shown, and hides it
// when none is. It finds its buttons (hidden ones too) when it starts.
class ActiveButtonGroup : public engine::Behaviour {
public:
    void UpdateGroup();
    int ButtonCount() const { return static_cast<int>(_buttons.size()); }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    std::vector<engine::Ref<ActiveButton>> _buttons;
};

}  // namespace QL::BS::UI
