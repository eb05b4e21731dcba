#pragma once

#include <string>

namespace TB::Base::ServiceImplementer {

// An entry of the parents' center's service list: its id, unique within the center, and its
// default place in the list (smaller first). Services reach the center only through the bus's
// service events.
class IServiceImplementer {
public:
    virtual ~IServiceImplementer() = default;
    virtual std::string ServiceName() const = 0;
    virtual int ServiceOrder() const = 0;
};

}  // namespace TB::Base::ServiceImplementer
