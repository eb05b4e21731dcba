#pragma once

namespace TB::QL::GameManagement::Service {

// Base of the game manager's services, kept in one ordered list and started in that order.
class GameManagerService {
public:
    virtual ~GameManagerService() = default;
    virtual void Start() {}
};

}  // namespace TB::QL::GameManagement::Service
