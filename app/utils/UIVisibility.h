#pragma once

#include "engine/core/Behaviour.h"

namespace Quillora::Utils {

// Hides its UI object as it starts while the QA switch that hides all UI is on.
class UIVisibility : public engine::Behaviour {
protected:
    void Start() override;
};

}  // namespace Quillora::Utils
