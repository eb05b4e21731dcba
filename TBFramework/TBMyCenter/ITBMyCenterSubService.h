#pragma once

#include "TBFramework/TBBase/ServiceImplementer/IServiceImplementer.h"

namespace TB::MyCenter {

// One of the parents' center module's own services: its page may be on screen.
class ITBMyCenterSubService : public Base::ServiceImplementer::IServiceImplementer {
public:
    virtual bool IsShowing() const = 0;
};

}  // namespace TB::MyCenter
