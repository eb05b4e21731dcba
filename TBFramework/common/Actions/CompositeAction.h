#pragma once

#include "TBFramework/common/Actions/TActionList.h"

namespace TBCommon {

// Runs its child actions side by side: all start together, each is stepped until it ends, and
// the composite ends in the first step in which none was left to step.
class CompositeAction : public TActionList {
public:

    void CustomUpdate() override;

protected:
    void StartActionImplementation() override;
    void ResetImplementation() override;
};

}  // namespace TBCommon
