#pragma once

#include "engine/core/Behaviour.h"

namespace TB::Account::UI {

// The widget set of one layout (landscape or portrait) of a panel: a panel whose template has
// both puts one component of its own derived class on each child, naming the same widgets in
// both, and keeps the one of the layout it chose.
class TBAccountUIPanelOrientationComponent : public engine::Behaviour {
public:
    ~TBAccountUIPanelOrientationComponent() override = default;
};

}  // namespace TB::Account::UI
