#pragma once

#include <functional>

#include "TBFramework/TBMyCenter/ServiceObjectController.h"

namespace TB::MyCenter {

// The secondary list of the parents' center: besides taking entries as they come (custom ones
// that bring their own button), it wraps a service's content in a standard button
// ("MyCenterSecondaryServiceButton") that runs the service's tap action.
class SecondaryServiceObjectController : public ServiceObjectController {
public:
    static constexpr const char* DefaultSecondaryServiceButtonName = "MyCenterSecondaryServiceButton";

    static void RegisterTemplate();

    using ServiceObjectController::AddNewServiceObject;
    // Null (logged) when the button template is missing; the content is then left alone.
    ServiceObject* AddNewServiceObject(const std::string& id, int order, engine::RectTransform* content, std::function<void()> tapAction);
};

}  // namespace TB::MyCenter
