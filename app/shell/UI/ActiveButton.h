#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"

namespace QL::BS::UI {

// A member of an ActiveButtonGroup. It raises nothing by itself: whoever shows or hides it raises
// OnActiveStateChange.
class ActiveButton : public engine::Behaviour {
public:
    engine::Event<bool> OnActiveStateChange;
};

}  // namespace QL::BS::UI
