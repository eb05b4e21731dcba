#pragma once

#include <string>

#include "engine/core/Behaviour.h"

namespace QL::BS::UI {

// A button only one distribution channel shows: it hides its object when it starts in any other.
class PlatformSpecialButton : public engine::Behaviour {
public:
    // Set on the template: the channel name, such as "Xiaomi".
    std::string platformToShow;

protected:
    void Start() override;
};

}  // namespace QL::BS::UI
