#pragma once

#include <vector>

#include "app/activities/TapInteract.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Fields.h"

namespace TB::QL::Core {

// An activity's tap entry points, for a tester that taps each of them while the activity runs.
class TapInteractList : public engine::Behaviour {
public:
    std::vector<engine::Ref<TapInteract>> TapInteracts;

private:
    ENGINE_FIELDS(TapInteracts)
};

}  // namespace TB::QL::Core
