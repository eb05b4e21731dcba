#pragma once

#include <exception>
#include <functional>

namespace TB::Common::RemoteContent {

// What the remote-content manager shows, and the only way it shows anything. The manager makes
// one instance of every implementation registered with the framework's implementation registry
// (TBBaseReflectionHelper) and keeps the first that is not the built-in TBRemoteContentUIGeneric,
// for the rest of the process. Main thread only.
class ITBRemoteContentUI {
public:
    virtual ~ITBRemoteContentUI() = default;

    // Shows the request; calls the callback once with the answer (true: accept). The manager
    // waits for it without a time limit.
    virtual void DisplayDownloadRequest(float sizeInMb, std::function<void(bool)> userResponseCallback) = 0;
    // Shows the progress; calls the callback when the user lets the download run on out of sight.
    virtual void DisplayDownloadProgress(std::function<void()> onMovedToBackground) = 0;
    // 0..1, every 0.025 s while the download runs, also after the move to the background.
    virtual void UpdateDownloadProgress(float progress) = 0;
    // Shows an error, in words that say what went wrong (the failure's kind,
    // TBRemoteContentManager::FailureKind); calls closedCallback when the user closes it (the
    // manager then calls Dispose). With a retryCallback (a download the network broke off) the
    // UI may offer to try again, and calls it instead when the user does; without one, it offers
    // no retry.
    virtual void DisplayErrorMessage(std::exception_ptr exception, std::function<void()> closedCallback,
                                     std::function<void()> retryCallback) = 0;
    // A short waiting indicator around the disk check; may show nothing.
    virtual void DisplayGenericLoading() = 0;
    // Hides every window.
    virtual void Hide() = 0;
    // Tears down the on-screen objects; the next call builds them again.
    virtual void Dispose() = 0;
};

}  // namespace TB::Common::RemoteContent
