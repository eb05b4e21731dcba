#include "TBFramework/remotecontent/TBRemoteContentUIGeneric.h"

#include "TBFramework/remotecontent/TBRemoteContentUIGenericVisualizer.h"

namespace TB::Common::RemoteContent {

void TBRemoteContentUIGeneric::DisplayDownloadRequest(float, std::function<void(bool)>) {}
void TBRemoteContentUIGeneric::DisplayDownloadProgress(std::function<void()>) {}
void TBRemoteContentUIGeneric::UpdateDownloadProgress(float) {}
void TBRemoteContentUIGeneric::DisplayErrorMessage(std::exception_ptr, std::function<void()>) {}
void TBRemoteContentUIGeneric::DisplayGenericLoading() {}
void TBRemoteContentUIGeneric::Hide() {}
void TBRemoteContentUIGeneric::Dispose() {}

}  // namespace TB::Common::RemoteContent
