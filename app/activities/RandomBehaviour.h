#pragma once

#include "app/activities/FinishListener.h"

namespace TB::QL::Core {

// Starts one of its chained listeners, drawn at random, with its own starter's callback; it
// does nothing else and never passes control on.
class RandomBehaviour : public FinishListener {
public:
    void StartInteract(FinishCallback callback) override;

private:
    ENGINE_DERIVED_FIELDS(FinishListener)
};

}  // namespace TB::QL::Core
