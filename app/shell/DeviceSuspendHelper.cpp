/*
 * Joins the app-wide pause, quit and resume events to two replaceable callbacks, from construction
 * until destruction.
 */
#include "app/shell/DeviceSuspendHelper.h"

#include "TBFramework/common/Events/MonoEventHelper.h"

namespace TB::QL::GameManagement::Service {

using Utils::MonoEventHelper;

DeviceSuspendHelper::DeviceSuspendHelper() {
    MonoEventHelper::Initialize();
    // Quitting saves like going to the background: both may be the last moment the app runs.
    MonoEventHelper::OnGamePause.Add(engine::Bind(this, &DeviceSuspendHelper::HandleOnSuspend));
    // Pause and quit share one handler, so a pause followed by a quit can run OnDeviceSuspend
    // twice; the callback must bear that.
    MonoEventHelper::OnGameQuit.Add(engine::Bind(this, &DeviceSuspendHelper::HandleOnSuspend));
    MonoEventHelper::OnGameResume.Add(engine::Bind(this, &DeviceSuspendHelper::HandleOnResume));
}

DeviceSuspendHelper::~DeviceSuspendHelper() {
    // The events are static and outlive this object, so each binding made in the constructor has
    // to be removed here.
    MonoEventHelper::OnGamePause.Remove(engine::Bind(this, &DeviceSuspendHelper::HandleOnSuspend));
    MonoEventHelper::OnGameQuit.Remove(engine::Bind(this, &DeviceSuspendHelper::HandleOnSuspend));
    MonoEventHelper::OnGameResume.Remove(engine::Bind(this, &DeviceSuspendHelper::HandleOnResume));
}

void DeviceSuspendHelper::HandleOnSuspend() {
    // Calling an empty std::function throws, hence the test.
    if (OnDeviceSuspend) OnDeviceSuspend();
}

void DeviceSuspendHelper::HandleOnResume() {
    if (OnDeviceResume) OnDeviceResume();
}

}  // namespace TB::QL::GameManagement::Service
