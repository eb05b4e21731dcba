#pragma once

#include "TBFramework/common/Actions/TActionList.h"

namespace TBCommon {

// Runs its child actions one after another: a child starts in the step in which the one
// before it reports ended, and the sequence ends in the step in which its last child does.
// An empty sequence never ends. Interrupting a sequence ends it alone; its running child is
// neither interrupted nor ended.
class SequenceAction : public TActionList {
public:
    void CleanActionsList() { actions.clear(); }

    void CustomUpdate() override;

protected:
    void InitImplementation() override;
    void StartActionImplementation() override;
    void ResetImplementation() override;

    int currentExcuteIndex = -1;  // -1: not started
};

}  // namespace TBCommon
