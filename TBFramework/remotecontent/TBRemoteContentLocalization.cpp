#include "TBFramework/remotecontent/TBRemoteContentLocalization.h"

namespace TB::Common::RemoteContent {

void TBRemoteContentLocalization::Initialize() {}
bool TBRemoteContentLocalization::IsInitialized() { return false; }
std::string TBRemoteContentLocalization::GetRequestDownloadMessage(float) { return requestDownloadMsg; }
std::string TBRemoteContentLocalization::GetDownloadInProgressMessage() { return downloadProgressMsg; }
std::string TBRemoteContentLocalization::GetDownloadFailedMessage() { return downloadFailedMsg; }
std::string TBRemoteContentLocalization::GetAcceptMessage() { return acceptMsg; }
std::string TBRemoteContentLocalization::GetDeclineMessage() { return declineMsg; }
std::string TBRemoteContentLocalization::GetToBackgroundMessage() { return toBackgroundMsg; }
std::string TBRemoteContentLocalization::GetCloseMessage() { return closeMsg; }
std::string TBRemoteContentLocalization::GetGenericLoadingMessage() { return loadingMsg; }
void TBRemoteContentLocalization::OnLocalizationLoaded() {}
std::string TBRemoteContentLocalization::GetLocalizedMessage(const std::string& englishText) { return englishText; }

}  // namespace TB::Common::RemoteContent
