#pragma once

#include <string>

#include "engine/addressables/AddressablesError.h"

namespace TB::Common::RemoteContent {

// The remote-content layer's texts, localised through the language files of the module
// "TBRemoteContent". Until those have loaded (and for texts they lack) the English texts are
// shown. Main thread only.
class TBRemoteContentLocalization {
public:
    TBRemoteContentLocalization() = delete;

    static constexpr const char* moduleKey = "TBRemoteContent";
    static constexpr const char* requestSizeKey = "[sizeInMb]";
    static constexpr const char* requestDownloadMsg =
        "This content requires to download additional assets [sizeInMb], would you like to continue?";
    static constexpr const char* downloadProgressMsg = "Downloading additional assets, please hold on...";
    static constexpr const char* downloadFailedMsg =
        "Something went wrong, please make sure you are connected to the internet and try again.";
    static constexpr const char* downloadDamagedMsg =
        "The downloaded content arrived damaged, so it was not kept. Please try again later.";
    static constexpr const char* catalogUnusableMsg =
        "The list of downloadable content cannot be used right now. Please try again later or update the app.";
    static constexpr const char* notEnoughSpaceMsg = "There is not enough free space on this device for this download.";
    static constexpr const char* retryMsg = "Try again";
    static constexpr const char* acceptMsg = "Accept";
    static constexpr const char* declineMsg = "Decline";
    static constexpr const char* toBackgroundMsg = "Cancel";
    static constexpr const char* closeMsg = "Close";
    static constexpr const char* loadingMsg = "Loading...";

    // Once per process: asks the language manager for the module's texts, without waiting.
    static void Initialize();
    static bool IsInitialized();

    // The size goes in with group separators and exactly two decimals (12.5 → "12.50").
    static std::string GetRequestDownloadMessage(float sizeInMb);
    static std::string GetDownloadInProgressMessage();
    static std::string GetDownloadFailedMessage();
    // What a failure of this kind is told as: a damaged pack, a catalogue that cannot be used, too
    // little space; the network's failure and any other as GetDownloadFailedMessage.
    static std::string GetErrorMessage(engine::ContentFailure failure);
    static std::string GetRetryMessage();
    static std::string GetAcceptMessage();
    static std::string GetDeclineMessage();
    // The button that sends a download to the background.
    static std::string GetToBackgroundMessage();
    static std::string GetCloseMessage();
    static std::string GetGenericLoadingMessage();

private:
    static void OnLocalizationLoaded();
    static std::string GetLocalizedMessage(const std::string& englishText);
};

}  // namespace TB::Common::RemoteContent
