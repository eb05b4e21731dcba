#pragma once

#include <vector>

#include "app/activities/TapInteractListener.h"
#include "engine/core/Routine.h"
#include "engine/text/EnumNames.h"

namespace TB::QL::Core {

// Switches components on, off or over. With a duration it applies the switch again after that
// many seconds (undoing a toggle) and passes control on then; otherwise at once. A new start
// cancels the pending calls of the previous one.
class EnableMultiBehaviour : public TapInteractListener {
public:
    enum class EnableType { Toggle = 0, Enable = 1, Disable = 2 };

    std::vector<engine::Ref<engine::Behaviour>> targetBehaviourArr;
    EnableType enableType = EnableType::Toggle;
    float duration = -1.0f;

protected:
    void DoTapBehaviour() override;
    virtual void Apply();
    void Apply(engine::Behaviour* behaviour) const;

private:
    engine::Coroutine _reapply;
    engine::Coroutine _finish;

    ENGINE_DERIVED_FIELDS(TapInteractListener, targetBehaviourArr, enableType, duration)
};

ENGINE_ENUM_NAMES(EnableMultiBehaviour::EnableType, Toggle, Enable, Disable)

}  // namespace TB::QL::Core
