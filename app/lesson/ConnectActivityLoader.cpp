/*
 * Finds the connect-cards activity inside what the base loader has loaded, keeps it and passes on
 * this loader's settings. SetEnableActivity works at either time: before loading the flag is only
 * stored, afterwards it also reaches the activity.
 */
#include "app/lesson/ConnectActivityLoader.h"

#include "app/lesson/activities/ConnectCardsActivity.h"
#include "engine/core/GameObject.h"

namespace TB::QL::Lesson {

ConnectCardsActivity* ConnectActivityLoader::LoadedActivity() const {
    return dynamic_cast<ConnectCardsActivity*>(_loadedActivity.get());
}

void ConnectActivityLoader::LoadActivity() {
    if (LoadedActivity()) return;
    ActivityLoader::LoadActivity();
    auto* component = dynamic_cast<engine::Component*>(Activity());
    auto* connect = component ? component->GetComponentInChildren<ConnectCardsActivity>(true) : nullptr;
    // A failed search stores null here, so the next LoadActivity call runs the base load again.
    _loadedActivity = connect;
    if (!connect) return;
    connect->EndActivityBeforeBackgroundOut = endActivityBeforeBackgroundOut;
    connect->HideImmediatly = immediatlyHide;
    connect->SetEnableActivity(_isAllowed);
}

void ConnectActivityLoader::SetEnableActivity(bool hasConnect) {
    _isAllowed = hasConnect;
    if (auto* connect = LoadedActivity()) connect->SetEnableActivity(hasConnect);
}

}  // namespace TB::QL::Lesson
