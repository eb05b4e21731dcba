#include "TBFramework/TBAccount/TBAccountPhotoSaver.h"

#include <ctime>
#include <exception>
#include <utility>

#include "TBFramework/TBAccount/TBAccountPhotoSavingHelperCallbackHandler.h"
#include "TBFramework/TBBase/TBLogger.h"
#include "TBFramework/TBPermissions/TBPermissionHandler.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/StaticState.h"

namespace TB::Account::Utilities::PhotoSaving {
namespace {

using Permissions::TBPermissionHandler;

std::unique_ptr<TBAccountPhotoSaver>& Slot() {
    static std::unique_ptr<TBAccountPhotoSaver> instance;
    static const engine::StaticStateReset reset("TB::Account::TBAccountPhotoSaver", [] { instance.reset(); });
    return instance;
}

// The gallery's name for a picture saved now: local time "yyyyMMddHHmmss" + ".png".
std::string TargetFileName() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d%H%M%S", &local);
    return std::string(text) + ".png";
}

}  // namespace

TBAccountPhotoSaver& TBAccountPhotoSaver::Instance() {
    auto& slot = Slot();
    if (!slot) slot = std::make_unique<TBAccountPhotoSaver>();
    return *slot;
}

TBAccountPhotoSaver::TBAccountPhotoSaver() {
    if (engine::Application::platform() == engine::RuntimePlatform::Android) InitializeHelper();
    TBPermissionHandler::OnPermissionRequestAuthorized().Add(engine::Bind(this, &TBAccountPhotoSaver::HandleAuthorized));
    TBPermissionHandler::OnPermissionRequestDenied().Add(engine::Bind(this, &TBAccountPhotoSaver::HandleDenied));
}

TBAccountPhotoSaver::~TBAccountPhotoSaver() {
    TBPermissionHandler::OnPermissionRequestAuthorized().Remove(engine::Bind(this, &TBAccountPhotoSaver::HandleAuthorized));
    TBPermissionHandler::OnPermissionRequestDenied().Remove(engine::Bind(this, &TBAccountPhotoSaver::HandleDenied));
    if (_callbackHandler) {
        _callbackHandler->OnSavedPhotoSucceed.Remove(engine::Bind(this, &TBAccountPhotoSaver::HandleSucceed));
        _callbackHandler->OnSavedPhotoFailed.Remove(engine::Bind(this, &TBAccountPhotoSaver::HandleFailed));
    }
}

void TBAccountPhotoSaver::InitializeHelper() {
    auto* gameObject = engine::GameObject::Create(TBAccountPhotoSavingHelperCallbackHandler::GameObjectName);
    engine::DontDestroyOnLoad(gameObject);
    _callbackHandler = gameObject->AddComponent<TBAccountPhotoSavingHelperCallbackHandler>();
    _callbackHandler->OnSavedPhotoSucceed.Add(engine::Bind(this, &TBAccountPhotoSaver::HandleSucceed));
    _callbackHandler->OnSavedPhotoFailed.Add(engine::Bind(this, &TBAccountPhotoSaver::HandleFailed));
    try {
        _photoSavingHelper.emplace(AndroidClassName);
        _photoSavingHelper->Call("Initialize", std::string(TBAccountPhotoSavingHelperCallbackHandler::GameObjectName),
                                 std::string(TBAccountPhotoSavingHelperCallbackHandler::SucceedMethodName),
                                 std::string(TBAccountPhotoSavingHelperCallbackHandler::FailedMethodName));
    } catch (const std::exception& exception) {
        _photoSavingHelper.reset();
        Base::TBLogger::LogError(CLASS_NAME, std::string("Initialize failed: ") + exception.what());
    }
}

void TBAccountPhotoSaver::TrySavePhoto(const std::string& photoPath) {
    if (_isSaving) return;
    if (!_photoSavingHelper) {
        _isSaving = false;
        Base::TBLogger::Log(CLASS_NAME, "Photo saving is not supported on current platform.");
        OnSavedPhotoFailed.Invoke();
        return;
    }
    _photoPath = photoPath;
    if (TBPermissionHandler::HasPermission(PermissionType)) {
        Save();
    } else if (TBPermissionHandler::CanRequestPermission(PermissionType)) {
        _awaitingPermission = true;
        TBPermissionHandler::RequestPermission(PermissionType);
    } else {
        Base::TBLogger::Log(CLASS_NAME, std::string("Can NOT request permission: ") + PermissionType);
        _awaitingPermission = true;
        HandleDenied(PermissionType);
    }
}

void TBAccountPhotoSaver::Save() {
    if (_photoPath.empty() || !_photoSavingHelper) {
        _isSaving = false;
        return;
    }
    _isSaving = true;
    try {
        _photoSavingHelper->Call("SaveImage", _photoPath, TargetFileName());
    } catch (const std::exception& exception) {
        Base::TBLogger::LogError(CLASS_NAME, std::string("SaveImage failed: ") + exception.what());
        HandleFailed();
    }
}

void TBAccountPhotoSaver::HandleAuthorized(std::string type) {
    if (type != PermissionType || !std::exchange(_awaitingPermission, false)) return;
    OnAuthorized.Invoke();
    Save();
    Base::TBLogger::Log(CLASS_NAME, "Authorized Save Photo Permission");
}

void TBAccountPhotoSaver::HandleDenied(std::string type) {
    if (type != PermissionType || !std::exchange(_awaitingPermission, false)) return;
    _isSaving = false;
    OnDenied.Invoke();
    Base::TBLogger::Log(CLASS_NAME, "Denied Save Photo Permission");
}

void TBAccountPhotoSaver::HandleSucceed() {
    _isSaving = false;
    OnSavedPhotoSucceed.Invoke();
}

void TBAccountPhotoSaver::HandleFailed() {
    _isSaving = false;
    OnSavedPhotoFailed.Invoke();
}

}  // namespace TB::Account::Utilities::PhotoSaving
