#pragma once

#include "TBFramework/remotecontent/ITBRemoteContentUI.h"

namespace TB::QL::Core::DownloadContents {

class RemoteContentUI;

// The app's remote-content UI: the framework's manager finds it among the implementations of
// ITBRemoteContentUI and prefers it to its generic one. It drives one RemoteContentUI, made from
// the template "TBRemoteContentUICustom" on first need; the game's input is blocked while it asks
// or shows progress. Main thread only.
class RemoteContentCustomUIManager : public TB::Common::RemoteContent::ITBRemoteContentUI {
public:
    static constexpr const char* LoadingPopupAccessPoint = "TBRemoteContent";
    // What the framework reports for an address its catalogue lacks (as does a failure of the
    // kind engine::ContentFailure::UnknownKey): no error window for it.
    static constexpr const char* InvalidKeyMark = "AddressableAssets.InvalidKeyException";

    ~RemoteContentCustomUIManager() override;

    void DisplayDownloadRequest(float sizeInMb, std::function<void(bool)> userResponseCallback) override;
    void DisplayDownloadProgress(std::function<void()> onMovedToBackground) override;
    void UpdateDownloadProgress(float progress) override;
    void DisplayErrorMessage(std::exception_ptr exception, std::function<void()> closedCallback,
                             std::function<void()> retryCallback) override;
    void DisplayGenericLoading() override;
    void Hide() override;
    void Dispose() override;

    // Whether a download dialog's window is on screen.
    static bool IsInScreen();
    // The dialog on screen, if any (for the headless runner and tests).
    static RemoteContentUI* Current();
    // Builds the template "TBRemoteContentUICustom".
    static void RegisterTemplate();

private:
    RemoteContentUI* GetUI();
    void PauseGame(bool pause);
};

}  // namespace TB::QL::Core::DownloadContents
