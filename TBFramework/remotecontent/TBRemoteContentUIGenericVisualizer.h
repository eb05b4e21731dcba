#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/addressables/AddressablesError.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class GameObject;
class RectTransform;
namespace ui {
class Text;
}
}  // namespace engine

namespace TB::Common::RemoteContent {

// The on-screen part of the built-in remote-content UI: four windows (request, progress, error,
// waiting dots) of the built-in template "TBRemoteContentUIGenericVisualizer", whose buttons call
// Accept and Cancel (request), CancelDownload (progress) and CloseErrorMessage (error).
class TBRemoteContentUIGenericVisualizer : public engine::Behaviour {
public:
    static constexpr const char* TemplateName = "TBRemoteContentUIGenericVisualizer";
    // Registers the template among the built-in resources.
    static void RegisterTemplate();

    TBRemoteContentUIGenericVisualizer();

    void DisplayDownloadRequest(float sizeInMb, std::function<void(bool)> callback);
    void Accept();
    void Cancel();
    void DisplayDownloadProgress(std::function<void()> callback);
    void UpdateDownloadProgress(float progress);
    // Hides the progress and lets the download run on out of sight.
    void CancelDownload();
    // The words for the failure's kind; the window offers no retry.
    void DisplayErrorMessage(engine::ContentFailure failure, std::function<void()> callback);
    // The window stays until the manager disposes the whole visualizer.
    void CloseErrorMessage();
    void DisplayGenericLoading();
    void Hide();

    engine::Ref<engine::GameObject> requestUI;
    engine::Ref<engine::GameObject> progressUI;
    engine::Ref<engine::GameObject> errorUI;
    engine::Ref<engine::GameObject> genericLoadingUI;
    engine::Ref<engine::ui::Text> requestText;
    engine::Ref<engine::ui::Text> progressTitleText;
    engine::Ref<engine::ui::Text> progressText;
    engine::Ref<engine::ui::Text> errorText;
    engine::Ref<engine::ui::Text> genericLoadingText;
    // The buttons' labels.
    engine::Ref<engine::ui::Text> acceptText;
    engine::Ref<engine::ui::Text> declineText;
    engine::Ref<engine::ui::Text> toBackgroundText;
    engine::Ref<engine::ui::Text> closeText;
    engine::Ref<engine::RectTransform> progressBar;

    std::function<void(bool)> userResponseCallback;
    std::function<void()> cancelDownloadCallback;
    std::function<void()> closedErrorCallback;
    std::vector<std::string> genericLoadingAnimation;
    engine::Coroutine loadingAnimationRoutine;

private:
    engine::Routine AnimateGenericLoading();
};

}  // namespace TB::Common::RemoteContent
