#pragma once

#include "app/activities/Activity.h"
#include "engine/core/Fields.h"

namespace TB::QL::Lesson {

// The connect-cards activity's settings that its loader gives. The connecting itself comes with
// the lesson activities.
class ConnectCardsActivity : public Core::Activity {
public:
    bool EndActivityBeforeBackgroundOut = true;
    bool HideImmediatly = false;
    bool isActivityAllowed = true;

protected:
    void Initialize() override {}
    void DoStart() override {}
    void DoToggleEnable(bool) override {}

private:
    ENGINE_DERIVED_FIELDS(Core::Activity, EndActivityBeforeBackgroundOut, HideImmediatly, isActivityAllowed)
};

}  // namespace TB::QL::Lesson
