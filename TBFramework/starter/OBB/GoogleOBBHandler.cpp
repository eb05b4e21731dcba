/*
 * Takes an Android start through storage permission, expansion file and scene change.
 * OBBDownloadManager::Start passes the parsed settings to GoogleOBBHandler::Initialize, which goes
 * on at once if the permission is held and otherwise waits for a permission event, a dialog answer
 * or the app regaining focus. Fetch either starts a download or, when the file is already there,
 * raises OnDownloadComplete. A download that was started is noticed by the Fetch that runs on a
 * later focus gain. The event leads back to OBBDownloadManager::Complete, which loads the next
 * scene.
 */
#include "TBFramework/starter/OBB/GoogleOBBHandler.h"

#include <filesystem>

#include "TBFramework/TBBase/TBLogger.h"
#include "TBFramework/TBPermissions/TBPermissionHelperAndroid.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/StaticState.h"
#include "engine/diagnostics/Debug.h"
#include "engine/io/AtomicFile.h"

namespace TB::Starter2::Core {
namespace {

using Response = AndroidNative::TBAndroidNativePopUpManager::UserResponse;

std::unique_ptr<IOBBDownloader>& Downloader() {
    static std::unique_ptr<IOBBDownloader> downloader;
    static const engine::StaticStateReset reset("TB::Starter2::Core::IOBBDownloader", [] { downloader.reset(); });
    return downloader;
}

void Log(std::string_view message) { Base::TBLogger::Log(GoogleOBBHandler::Tag, message); }

}  // namespace

// Built on first use, and again after a reset or after SetCurrent is given null. SetCurrent
// destroys the previous downloader, so the returned reference must not be kept across such a call.
IOBBDownloader& IOBBDownloader::Current() {
    auto& downloader = Downloader();
    if (!downloader) downloader = std::make_unique<FolderOBBDownloader>();
    return *downloader;
}

void IOBBDownloader::SetCurrent(std::unique_ptr<IOBBDownloader> downloader) { Downloader() = std::move(downloader); }

// The credential stays unnamed because a local folder has no use for it. Package name and version
// must be set before a path is asked for, since both go into the file name.
void FolderOBBDownloader::Configure(const std::string&, const std::string& packageName, int bundleVersionNumber) {
    _packageName = packageName;
    _version = bundleVersionNumber;
}

std::string FolderOBBDownloader::GetExpansionFilePath() {
    return (std::filesystem::path(engine::Application::persistentDataPath()) / "obb" / _packageName).string();
}

// Version 12 of package "demo.app" gives "main.12.demo.app.obb".
std::string FolderOBBDownloader::MainFileName() const { return "main." + std::to_string(_version) + "." + _packageName + ".obb"; }

std::optional<std::string> FolderOBBDownloader::GetMainOBBPath() {
    const auto path = std::filesystem::path(GetExpansionFilePath()) / MainFileName();
    std::error_code error;
    // The overload with an error code returns false where the other would throw, so a folder that
    // cannot be read counts as a missing file.
    if (!std::filesystem::is_regular_file(path, error)) return std::nullopt;
    return path.string();
}

// The folder has to exist before the write. The file is written within this call, yet the
// handler's Fetch still returns without reporting it; the next focus gain finds it.
void FolderOBBDownloader::FetchOBB() {
    ++_fetches;
    std::error_code error;
    std::filesystem::create_directories(GetExpansionFilePath(), error);
    engine::AtomicFile::Write(std::filesystem::path(GetExpansionFilePath()) / MainFileName(), "expansion file");
}

// The order matters: the downloader needs its package and version before a path lookup, and the
// pop-up texts must be filled before the permission check, which may open the dialog straight
// away. A helper set through SetPermissionHelper beforehand is kept.
void GoogleOBBHandler::Initialize(const std::string& credential, const std::string& packageName, int bundleVersionNumber) {
    Log("GoogleOBBHandler is initialized");
    IOBBDownloader::Current().Configure(credential, packageName, bundleVersionNumber);
    if (!_helper) _helper = std::make_unique<Permissions::TBPermissionHelperAndroid>();
    const auto texts = AndroidNative::TBAndroidNativePopUpLocalisation::GetPopUpLocalisation();
    _popUp = {texts.heading, texts.mainText, texts.ok, texts.cancel};
    CheckForExternalStoragePermission();
    // The flag is still false while a request or dialog is open; the download then starts later,
    // from OnAuthorized or OnApplicationFocus.
    if (_isExternalStorageAccessAllowed) {
        ProceedToDownload();
    } else {
        Log("External storage access is not allowed OBB Download will NOT happen.");
    }
}

void GoogleOBBHandler::CheckForExternalStoragePermission() {
    if (_helper->HasPermission(permissionData)) {
        _isExternalStorageAccessAllowed = true;
        Log("The permission is already granted to the app. The isExternalStorageAccessAllowed value is :- True");
        return;
    }
    // Subscribed before the request goes out, so an answer raised during the call is not missed.
    Subscribe();
    Log("asking for storage access");
    if (_helper->CanRequestPermission(permissionData)) {
        _helper->RequestPermission(permissionData);
    } else {
        // With no request possible, no permission event will follow. The handlers come off again,
        // and the dialog's Yes leads to the app settings.
        Unsubscribe();
        ShowDialog(false);
    }
}

void GoogleOBBHandler::Subscribe() {
    if (_subscribed) return;
    _subscribed = true;
    _helper->OnAuthorized.Add(engine::Bind(this, &GoogleOBBHandler::OnAuthorized));
    _helper->OnDenied.Add(engine::Bind(this, &GoogleOBBHandler::OnDenied));
}

// Removal passes a newly made binding of the same object and method, so no handler has to be
// stored. The flag makes a second call harmless, such as the one from OnDestroy after an answer
// has already unsubscribed.
void GoogleOBBHandler::Unsubscribe() {
    if (!_subscribed || !_helper) return;
    _subscribed = false;
    _helper->OnAuthorized.Remove(engine::Bind(this, &GoogleOBBHandler::OnAuthorized));
    _helper->OnDenied.Remove(engine::Bind(this, &GoogleOBBHandler::OnDenied));
}

void GoogleOBBHandler::ProceedToDownload() {
    Log("External storage is allowed. Proceeding with download");
    // Set before Fetch, because from here on a focus gain is what checks whether the file has
    // arrived.
    _initialized = true;
    IOBBDownloader::Current().Initialize();
    Fetch();
}

void GoogleOBBHandler::Fetch() {
    engine::Debug::Log("OBBDownloader.FetchOBB");
    if (!IOBBDownloader::Current().GetMainOBBPath()) {
        IOBBDownloader::Current().FetchOBB();
        return;
    }
    DispatchComplete();
}

// Can be reached again on later focus gains while the file is there. OBBDownloadManager removes
// its handler on the first report, so a repeat does not load the scene twice.
void GoogleOBBHandler::DispatchComplete() {
    Log("DispatchComplete is called");
    if (OnDownloadComplete.empty()) {
        Log("OnDownloadComplete is came out as NULL");
        return;
    }
    Log("OnDownloadComplete is NOT null");
    OnDownloadComplete.Invoke();
}

void GoogleOBBHandler::OnAuthorized(std::string type) {
    Log("Permission is granted for " + type);
    _isExternalStorageAccessAllowed = true;
    Unsubscribe();
    ProceedToDownload();
}

void GoogleOBBHandler::OnDenied(std::string type) {
    Log("Permission denied for " + type);
    _isExternalStorageAccessAllowed = false;
    Unsubscribe();
    // True selects HandleDeniedAnswer, where Yes may ask the system once more before falling back
    // to the settings.
    ShowDialog(true);
}

void GoogleOBBHandler::ShowDialog(bool afterDenial) {
    Log("You need to allow storage access for playing this game");
    if (!_popUpManager) _popUpManager = std::make_unique<AndroidNative::TBAndroidNativePopUpManager>();
    _popUpManager->Initialize(_popUp.Heading, _popUp.MainText, _popUp.Yes, _popUp.No);
    // Subscribed before the dialog opens. Both answer handlers start by removing this id, so a
    // reused manager does not collect callbacks from earlier dialogs.
    _answerSubscription = _popUpManager->Subscribe([this, afterDenial](Response response) {
        afterDenial ? HandleDeniedAnswer(response) : HandleManualAnswer(response);
    });
    _popUpManager->TriggerNativePopUp();
}

void GoogleOBBHandler::HandleDeniedAnswer(Response response) {
    _popUpManager->Unsubscribe(_answerSubscription);
    Log(std::string("User response is ") + AndroidNative::TBAndroidNativePopUpManager::ToString(response));
    if (response == Response::NO) return Quit();
    engine::Debug::Log("yes clicked, calling CheckForExternalStoragePermission");
    // After a denial the system may refuse to show its prompt again; then the settings page is the
    // remaining way to grant the permission.
    if (_helper->CanRequestPermission(permissionData)) {
        Subscribe();
        _helper->RequestPermission(permissionData);
    } else {
        OpenSettingsAndWait();
    }
}

void GoogleOBBHandler::HandleManualAnswer(Response response) {
    _popUpManager->Unsubscribe(_answerSubscription);
    if (response == Response::NO) return Quit();
    OpenSettingsAndWait();
}

void GoogleOBBHandler::OpenSettingsAndWait() {
    // Set before the app loses focus to the settings, so the return is recognised in
    // OnApplicationFocus.
    waitingForUserToManuallyEnablePermission = true;
    _helper->ShowAppSettings();
}

void GoogleOBBHandler::OnApplicationFocus(bool focused) {
    if (!focused) return;
    if (_initialized) Fetch();
    if (!waitingForUserToManuallyEnablePermission) return;
    // Cleared first, so one return from the settings gives one check. If the permission is still
    // missing, ShowDialog starts a new round, and its Yes sets the flag again.
    waitingForUserToManuallyEnablePermission = false;
    _isExternalStorageAccessAllowed = _helper && _helper->HasPermission(permissionData);
    if (_isExternalStorageAccessAllowed) {
        ProceedToDownload();
    } else {
        ShowDialog(false);
    }
}

void GoogleOBBHandler::OnDestroy() { Unsubscribe(); }

void GoogleOBBHandler::Quit() {
    Log("QUIT application is called in the Android Device");
    engine::Application::Quit();
}

// Needs the main file in place: without it the archive part before "!/" is empty.
std::string GoogleOBBHandler::GetFilePathInOBB(const std::string& fileName) {
    return "jar:file://" + IOBBDownloader::Current().GetMainOBBPath().value_or("") + "!/" + fileName;
}

void OBBDownloadManager::Start() {
    if (engine::Application::isEditor() || engine::Application::platform() != engine::RuntimePlatform::Android) return Complete();
    Base::TBLogger::Log(GoogleOBBHandler::Tag, "OBBDownloader scene is fired up.");
    if (!_googleOBBDownloadHandler) _googleOBBDownloadHandler = gameObject()->AddComponent<GoogleOBBHandler>();
    // Added before Initialize, which can report completion within its own call when both the
    // permission and the file are already there.
    _googleOBBDownloadHandler->OnDownloadComplete.Add(engine::Bind(this, &OBBDownloadManager::Complete));
    _listening = true;
    OBBDownloaderConfig config;
    std::string reason;
    if (!engine::Json::FromJson(_configText, config, &reason)) {
        // Build data that does not read leaves the downloader without its settings; the file may still be there.
        Base::TBLogger::LogError(GoogleOBBHandler::Tag, "The downloader configuration does not read: " + engine::Json::ErrorWithoutExcerpt(reason));
    }
    _googleOBBDownloadHandler->Initialize(config.publicKey, config.packageName, config.bundleVersionNumber);
}

void OBBDownloadManager::Complete() {
    if (_listening && _googleOBBDownloadHandler) {
        _googleOBBDownloadHandler->OnDownloadComplete.Remove(engine::Bind(this, &OBBDownloadManager::Complete));
        _listening = false;
    }
    // With the active scene at build index 0 this loads index 1; Single mode replaces the loader
    // scene.
    const int next = engine::SceneManager::BuildIndexOf(engine::SceneManager::GetActiveScene().name()) + 1;
    engine::SceneManager::LoadSceneAsync(next, engine::LoadSceneMode::Single);
}

}  // namespace TB::Starter2::Core
