/*
 * Saves one picture at a time to the Android gallery through a Java helper, with a permission
 * request in front when one is needed. TrySavePhoto keeps the path and either saves at once, asks
 * and waits, or reports a refusal; a grant that arrives later resumes at Save. The helper answers
 * through a callback object whose events end the save. Two flags carry the state between these
 * calls: one for a pending permission answer, one for a save handed over.
 */
#include "TBFramework/TBNativeUtilities/PhotoSaving/TBNativePhotoSaver.h"

#include <ctime>
#include <exception>
#include <utility>

#include "TBFramework/TBBase/TBLogger.h"
#include "TBFramework/TBNativeUtilities/TBNativeCallbackHandler.h"
#include "TBFramework/TBPermissions/TBPermissionHandler.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"

namespace TB::NativeUtilities {
namespace {

using Permissions::TBPermissionHandler;

}  // namespace

// The name is only as fine as one second: a save at 09:05:03 ends in "090503.png", and a second
// one within that second gets the same name.
std::string TBNativePhotoSaver::TargetFileName() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d%H%M%S", &local);
    return std::string(text) + ".png";
}

TBNativePhotoSaver::TBNativePhotoSaver(Config config) : _config(std::move(config)) {
    if (engine::Application::platform() == engine::RuntimePlatform::Android) InitializeHelper();
    // These two events are shared by everyone who asks for a permission and hold a pointer to this
    // object, so the destructor has to take both handlers off again.
    TBPermissionHandler::OnPermissionRequestAuthorized().Add(engine::Bind(this, &TBNativePhotoSaver::HandleAuthorized));
    TBPermissionHandler::OnPermissionRequestDenied().Add(engine::Bind(this, &TBNativePhotoSaver::HandleDenied));
}

TBNativePhotoSaver::~TBNativePhotoSaver() {
    TBPermissionHandler::OnPermissionRequestAuthorized().Remove(engine::Bind(this, &TBNativePhotoSaver::HandleAuthorized));
    TBPermissionHandler::OnPermissionRequestDenied().Remove(engine::Bind(this, &TBNativePhotoSaver::HandleDenied));
    if (_callbackHandler) {
        _callbackHandler->OnSuccess.Remove(engine::Bind(this, &TBNativePhotoSaver::HandleSucceed));
        _callbackHandler->OnFailed.Remove(engine::Bind(this, &TBNativePhotoSaver::HandleFailed));
    }
}

std::string TBNativePhotoSaver::CallbackObjectName() const { return _callbackHandler ? _callbackHandler->ObjectName() : std::string(); }

void TBNativePhotoSaver::InitializeHelper() {
    _callbackHandler = TBNativeCallbackHandler::Create(_config.callbackObjectName, _config.callbackTypeName, _config.successMethod,
                                                       _config.failureMethod);
    _callbackHandler->OnSuccess.Add(engine::Bind(this, &TBNativePhotoSaver::HandleSucceed));
    _callbackHandler->OnFailed.Add(engine::Bind(this, &TBNativePhotoSaver::HandleFailed));
    try {
        _photoSavingHelper.emplace(_config.androidClassName);
        _photoSavingHelper->Call("Initialize", _callbackHandler->ObjectName(), _config.successMethod, _config.failureMethod);
    } catch (const std::exception& exception) {
        // A helper that failed to initialize is dropped, so a present helper means an initialized
        // one and TrySavePhoto needs to test nothing more.
        _photoSavingHelper.reset();
        Base::TBLogger::LogError(_config.logName, std::string("Initialize failed: ") + exception.what());
    }
}

void TBNativePhotoSaver::TrySavePhoto(const std::string& photoPath) {
    if (_isSaving) return;
    if (!_photoSavingHelper) {
        _isSaving = false;
        Base::TBLogger::Log(_config.logName, "Photo saving is not supported on current platform.");
        OnSavedPhotoFailed.Invoke();
        return;
    }
    _photoPath = photoPath;
    if (TBPermissionHandler::HasPermission(PermissionType)) {
        Save();
    } else if (TBPermissionHandler::CanRequestPermission(PermissionType)) {
        // Set before the request, because an answer that came from inside the call would otherwise
        // be ignored by the handlers.
        _awaitingPermission = true;
        TBPermissionHandler::RequestPermission(PermissionType);
    } else {
        Base::TBLogger::Log(_config.logName, std::string("Can NOT request permission: ") + PermissionType);
        // HandleDenied drops answers nobody waits for, so the flag must be up for this refusal to
        // reach OnDenied.
        _awaitingPermission = true;
        HandleDenied(PermissionType);
    }
}

void TBNativePhotoSaver::Save() {
    if (_photoPath.empty() || !_photoSavingHelper) {
        _isSaving = false;
        return;
    }
    // Set before the native call, so that an answer arriving during the call clears the flag and
    // is not overwritten afterwards.
    _isSaving = true;
    try {
        _photoSavingHelper->Call("SaveImage", _photoPath, TargetFileName());
    } catch (const std::exception& exception) {
        Base::TBLogger::LogError(_config.logName, std::string("SaveImage failed: ") + exception.what());
        HandleFailed({});
    }
}

void TBNativePhotoSaver::HandleAuthorized(std::string type) {
    // The type is compared first, so an answer about another permission leaves the waiting flag
    // up. The exchange then uses the flag up: a second answer to the same request does nothing.
    if (type != PermissionType || !std::exchange(_awaitingPermission, false)) return;
    OnAuthorized.Invoke();
    Save();
    Base::TBLogger::Log(_config.logName, "Authorized Save Photo Permission");
}

void TBNativePhotoSaver::HandleDenied(std::string type) {
    if (type != PermissionType || !std::exchange(_awaitingPermission, false)) return;
    _isSaving = false;
    OnDenied.Invoke();
    Base::TBLogger::Log(_config.logName, "Denied Save Photo Permission");
}

void TBNativePhotoSaver::HandleSucceed(std::string /*message*/) {
    // Cleared before the event, so a listener can start the next save from inside it without being
    // turned away as busy.
    _isSaving = false;
    OnSavedPhotoSucceed.Invoke();
}

void TBNativePhotoSaver::HandleFailed(std::string /*message*/) {
    _isSaving = false;
    OnSavedPhotoFailed.Invoke();
}

}  // namespace TB::NativeUtilities
