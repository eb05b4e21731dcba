#include "TBFramework/remotecontent/TaskSaveGuard.h"

namespace TB::Common::RemoteContent {
void TaskSaveGuard::Instantiate() {}
TaskSaveGuard* TaskSaveGuard::Current() { return nullptr; }
void TaskSaveGuard::OnApplicationQuit() {}
void TaskSaveGuard::OnDestroy() {}
}  // namespace TB::Common::RemoteContent
