#pragma once

#include "TBFramework/remotecontent/ITBRemoteContentUI.h"
#include "TBFramework/remotecontent/TBRemoteContentUIGenericVisualizer.h"
#include "engine/core/Ref.h"

namespace TB::Common::RemoteContent {

// The framework's built-in remote-content UI, used when the app registers none of its own:
// forwards each call to its visualizer, made from the template on first need and again after
// Dispose. The failure itself is not shown, only the text for its kind; it offers no retry.
class TBRemoteContentUIGeneric final : public ITBRemoteContentUI {
public:
    static constexpr const char* ClassName = "TBRemoteContentUIGeneric";

    void DisplayDownloadRequest(float sizeInMb, std::function<void(bool)> userResponseCallback) override;
    void DisplayDownloadProgress(std::function<void()> onMovedToBackground) override;
    void UpdateDownloadProgress(float progress) override;
    void DisplayErrorMessage(std::exception_ptr exception, std::function<void()> closedCallback,
                             std::function<void()> retryCallback) override;
    void DisplayGenericLoading() override;
    void Hide() override;
    void Dispose() override;

    // The current visualizer, or none.
    TBRemoteContentUIGenericVisualizer* Visualizer() const { return visualizer.get(); }

private:
    TBRemoteContentUIGenericVisualizer& GetVisualizer();

    engine::Ref<TBRemoteContentUIGenericVisualizer> visualizer;
};

}  // namespace TB::Common::RemoteContent
