#include "app/shell/DeviceSuspendHelper.h"

#include "app/utils/MonoEventHelper.h"

namespace TB::QL::GameManagement::Service {

using Utils::MonoEventHelper;

DeviceSuspendHelper::DeviceSuspendHelper() {
    MonoEventHelper::Initialize();
    MonoEventHelper::OnApplicationPauseEvent().Add(engine::Bind(this, &DeviceSuspendHelper::HandleOnPause));
    MonoEventHelper::OnApplicationQuitEvent().Add(engine::Bind(this, &DeviceSuspendHelper::HandleOnQuit));
}

DeviceSuspendHelper::~DeviceSuspendHelper() {
    MonoEventHelper::OnApplicationPauseEvent().Remove(engine::Bind(this, &DeviceSuspendHelper::HandleOnPause));
    MonoEventHelper::OnApplicationQuitEvent().Remove(engine::Bind(this, &DeviceSuspendHelper::HandleOnQuit));
}

void DeviceSuspendHelper::HandleOnPause(bool paused) {
    const auto& action = paused ? OnDeviceSuspend : OnDeviceResume;
    if (action) action();
}

void DeviceSuspendHelper::HandleOnQuit() {
    if (OnDeviceSuspend) OnDeviceSuspend();
}

}  // namespace TB::QL::GameManagement::Service
