/*
 * Overrides the parameterless Apply, so both the tap and the timed second switch in the base class
 * cover the extra component too.
 */
#pragma once

#include "app/activities/EnableMultiBehaviour.h"

namespace TB::QL::Core {

// EnableMultiBehaviour with one more component, switched first.
class EnableBehaviour : public EnableMultiBehaviour {
public:
    engine::Ref<engine::Behaviour> targetBehaviour;

protected:
    void Apply() override {
        // Qualified because this override hides the base's one-argument overload.
        EnableMultiBehaviour::Apply(targetBehaviour.get());
        EnableMultiBehaviour::Apply();
    }

private:
    ENGINE_DERIVED_FIELDS(EnableMultiBehaviour, targetBehaviour)
};

}  // namespace TB::QL::Core
