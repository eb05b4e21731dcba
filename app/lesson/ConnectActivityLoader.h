#pragma once

#include "app/activities/ActivityLoader.h"
#include "engine/core/Ref.h"

namespace TB::QL::Lesson {

class ConnectCardsActivity;

// Loads a connect-cards activity once and hands it its settings.
class ConnectActivityLoader : public Core::ActivityLoader {
public:
    bool endActivityBeforeBackgroundOut = true;
    bool immediatlyHide = false;

    // Nothing when it has loaded one already.
    void LoadActivity() override;
    void SetEnableActivity(bool hasConnect);
    ConnectCardsActivity* LoadedActivity() const;

private:
    bool _isAllowed = true;
    engine::Ref<engine::Component> _loadedActivity;

    ENGINE_DERIVED_FIELDS(Core::ActivityLoader, endActivityBeforeBackgroundOut, immediatlyHide, _isAllowed)
};

}  // namespace TB::QL::Lesson
