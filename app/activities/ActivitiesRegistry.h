#pragma once

namespace TB::QL::Core {

// The activity model's component types, by the names content files give them.
class ActivitiesRegistry {
public:
    static void RegisterTypes();
};

}  // namespace TB::QL::Core
