#pragma once

#include <memory>
#include <optional>
#include <string>

#include "TBFramework/TBPermissions/ITBPermissionHelper.h"
#include "TBFramework/TBPermissions/TBPermissionData.h"
#include "TBFramework/starter/OBB/TBAndroidNativePopUp.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/text/Json.h"

namespace TB::Starter2::Core {

// The loader scene's build data for the store's downloader. The credential goes to the
// downloader alone, never to a log.
struct OBBDownloaderConfig {
    std::string publicKey;
    std::string packageName;
    int bundleVersionNumber = 0;
};
ENGINE_JSON_RECORD(OBBDownloaderConfig, publicKey, packageName, bundleVersionNumber)

// The store's expansion-file downloader plug-in.
class IOBBDownloader {
public:
    virtual ~IOBBDownloader() = default;
    virtual void Configure(const std::string& credential, const std::string& packageName, int bundleVersionNumber) = 0;
    virtual void Initialize() = 0;
    virtual std::string GetExpansionFilePath() = 0;
    // None when the main expansion file is not there.
    virtual std::optional<std::string> GetMainOBBPath() = 0;
    // Starts the store's download activity.
    virtual void FetchOBB() = 0;

    // The one in use: the stand-in unless a test or a platform layer sets another.
    static IOBBDownloader& Current();
    static void SetCurrent(std::unique_ptr<IOBBDownloader> downloader);
};

// Off the store: the main file "main.<version>.<package>.obb" in the data folder's "obb" folder;
// its fetch makes the file, as the store's activity would download it.
class FolderOBBDownloader : public IOBBDownloader {
public:
    void Configure(const std::string& credential, const std::string& packageName, int bundleVersionNumber) override;
    void Initialize() override {}
    std::string GetExpansionFilePath() override;
    std::optional<std::string> GetMainOBBPath() override;
    void FetchOBB() override;
    int Fetches() const { return _fetches; }

private:
    std::string MainFileName() const;
    std::string _packageName;
    int _version = 0;
    int _fetches = 0;
};

// Gets the storage permission and the main expansion file, then reports OnDownloadComplete.
// Refusing the permission for good in its dialog quits the app. Main thread only.
class GoogleOBBHandler : public engine::Behaviour {
public:
    static constexpr const char* Tag = "OBB";

    struct PopUpText {
        std::string Heading, MainText, Yes, No;
    };

    engine::Event<> OnDownloadComplete;

    // Unset: the Android permission bridge.
    void SetPermissionHelper(std::unique_ptr<Permissions::ITBPermissionHelper> helper) { _helper = std::move(helper); }
    void Initialize(const std::string& credential, const std::string& packageName, int bundleVersionNumber);
    bool IsExternalStorageAllowed() const { return _isExternalStorageAccessAllowed; }
    bool IsWaitingForUserToManuallyEnablePermission() const { return waitingForUserToManuallyEnablePermission; }
    AndroidNative::TBAndroidNativePopUpManager* PopUpManager() const { return _popUpManager.get(); }
    const PopUpText& PopUp() const { return _popUp; }

    static std::string GetFilePathInOBB(const std::string& fileName);

protected:
    void OnApplicationFocus(bool focused) override;
    void OnDestroy() override;

private:
    void CheckForExternalStoragePermission();
    void ProceedToDownload();
    void Fetch();
    void DispatchComplete();
    void Subscribe();
    void Unsubscribe();
    void OnAuthorized(std::string type);
    void OnDenied(std::string type);
    void ShowDialog(bool afterDenial);
    void HandleDeniedAnswer(AndroidNative::TBAndroidNativePopUpManager::UserResponse response);
    void HandleManualAnswer(AndroidNative::TBAndroidNativePopUpManager::UserResponse response);
    void OpenSettingsAndWait();
    static void Quit();

    bool _isExternalStorageAccessAllowed = false;
    PopUpText _popUp;
    std::unique_ptr<AndroidNative::TBAndroidNativePopUpManager> _popUpManager;
    bool _initialized = false;
    Permissions::TBPermissionWriteExternalStorageDataAndroid permissionData;
    std::unique_ptr<Permissions::ITBPermissionHelper> _helper;
    bool waitingForUserToManuallyEnablePermission = false;
    bool _subscribed = false;
    int _answerSubscription = 0;
};

// The loader scene's manager: on Android it has the handler fetch the expansion file; then (and
// at once elsewhere) it loads the next scene of the build.
class OBBDownloadManager : public engine::Behaviour {
public:
    void SetConfigText(std::string json) { _configText = std::move(json); }
    GoogleOBBHandler* Handler() const { return _googleOBBDownloadHandler; }
    void SetHandler(GoogleOBBHandler* handler) { _googleOBBDownloadHandler = handler; }

protected:
    void Start() override;

private:
    void Complete();

    std::string _configText;
    GoogleOBBHandler* _googleOBBDownloadHandler = nullptr;
    bool _listening = false;
};

}  // namespace TB::Starter2::Core
