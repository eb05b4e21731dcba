#pragma once

#include <functional>

#include "app/core/GameManagerService.h"

namespace TB::QL::GameManagement::Service {

// Turns the app's pause and quit into OnDeviceSuspend and its resume into OnDeviceResume; each
// runs only when set. Lives for the process; main thread only.
class DeviceSuspendHelper : public GameManagerService {
public:
    std::function<void()> OnDeviceSuspend;
    std::function<void()> OnDeviceResume;

    DeviceSuspendHelper();
    ~DeviceSuspendHelper() override;

private:
    void HandleOnSuspend();
    void HandleOnResume();
};

}  // namespace TB::QL::GameManagement::Service
