#include "TBFramework/remotecontent/TBRemoteContentUIGenericVisualizer.h"

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Text.h"

namespace TB::Common::RemoteContent {

void TBRemoteContentUIGenericVisualizer::RegisterTemplate() {}
TBRemoteContentUIGenericVisualizer::TBRemoteContentUIGenericVisualizer() : genericLoadingAnimation{".", ". .", ". . ."} {}
void TBRemoteContentUIGenericVisualizer::DisplayDownloadRequest(float, std::function<void(bool)>) {}
void TBRemoteContentUIGenericVisualizer::Accept() {}
void TBRemoteContentUIGenericVisualizer::Cancel() {}
void TBRemoteContentUIGenericVisualizer::DisplayDownloadProgress(std::function<void()>) {}
void TBRemoteContentUIGenericVisualizer::UpdateDownloadProgress(float) {}
void TBRemoteContentUIGenericVisualizer::CancelDownload() {}
void TBRemoteContentUIGenericVisualizer::DisplayErrorMessage(std::function<void()>) {}
void TBRemoteContentUIGenericVisualizer::CloseErrorMessage() {}
void TBRemoteContentUIGenericVisualizer::DisplayGenericLoading() {}
void TBRemoteContentUIGenericVisualizer::Hide() {}
engine::Routine TBRemoteContentUIGenericVisualizer::AnimateGenericLoading() { co_return; }

}  // namespace TB::Common::RemoteContent
