#pragma once

#include <vector>

#include "app/activities/TapInteractListener.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/text/EnumNames.h"

namespace TB::QL::Core {

// Activates, deactivates or toggles objects (its own when none are listed). With a duration it
// applies the type again after that many seconds and passes control on then; otherwise at once.
class ActiveBehaviour : public TapInteractListener {
public:
    enum class ActiveType { Toggle = 0, Active = 1, InActive = 2 };

    std::vector<engine::Ref<engine::GameObject>> visuals;
    ActiveType activeType = ActiveType::Toggle;
    float duration = -1.0f;

    const std::vector<engine::Ref<engine::GameObject>>& Visuals() const { return visuals; }
    void SetVisuals(std::vector<engine::Ref<engine::GameObject>> value) { visuals = std::move(value); }
    ActiveType VisualActiveType() const { return activeType; }
    void SetVisualActiveType(ActiveType value) { activeType = value; }
    ActiveType Type() const { return activeType; }
    void SetType(ActiveType value) { activeType = value; }

protected:
    void DoTapBehaviour() override;

private:
    void Apply();
    engine::Routine ApplyAgainLater();

    engine::Coroutine _delayed;

    ENGINE_DERIVED_FIELDS(TapInteractListener, visuals, activeType, duration)
};

ENGINE_ENUM_NAMES(ActiveBehaviour::ActiveType, Toggle, Active, InActive)

}  // namespace TB::QL::Core
