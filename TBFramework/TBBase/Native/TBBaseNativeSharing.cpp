/*
 * Passes texts and file paths to a Java class that opens the share sheet, and logs the outcome it
 * reports. The constructor registers the two answer handlers, and Awake then gives the native side
 * the object's name and those handler names, so the names must agree. The optional class object
 * doubles as the sign that sharing works: both share methods refuse when it is empty.
 */
#include "TBFramework/TBBase/Native/TBBaseNativeSharing.h"

#include <exception>

#include "TBFramework/TBBase/TBLogger.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/StaticState.h"

namespace TB::Base {
namespace {

constexpr const char* LogTag = "TBBaseNativeSharing";

}  // namespace

engine::Ref<TBBaseNativeSharing> TBBaseNativeSharing::_instance;

TBBaseNativeSharing::TBBaseNativeSharing() {
    RegisterMessageHandler(OnSharingCompleteMethodName, [this](const std::string& message) { OnSharingComplete(message); });
    RegisterMessageHandler(OnSharingFailedMethodName, [this](const std::string& message) { OnSharingFailed(message); });
}

TBBaseNativeSharing* TBBaseNativeSharing::Instance() {
    // Registered before the object is made; after a reset the next call builds a new one.
    static const engine::StaticStateReset reset("TB::Base::TBBaseNativeSharing", [] { _instance.reset(); });
    if (!_instance) {
        auto* gameObject = engine::GameObject::Create(GameObjectName);
        engine::DontDestroyOnLoad(gameObject);
        _instance = gameObject->AddComponent<TBBaseNativeSharing>();
    }
    return _instance.get();
}

void TBBaseNativeSharing::Awake() {
    if (engine::Application::platform() != engine::RuntimePlatform::Android) return;
    try {
        _androidJavaClass.emplace(ClassName);
        // The native side addresses its answers by object name and method name, so it must learn
        // them before the first share.
        _androidJavaClass->CallStatic(InitializeMethodName, gameObject()->name(), OnSharingCompleteMethodName,
                                      OnSharingFailedMethodName);
    } catch (const std::exception& exception) {
        // The class object may already exist when the initialising call throws; clearing it makes
        // later shares stop at their first check instead of calling a side that does not know
        // where to answer.
        _androidJavaClass.reset();
        TBLogger::LogError(LogTag, std::string("Initialize failed: ") + exception.what());
    }
}

void TBBaseNativeSharing::Share(const std::string& text) {
    if (!_androidJavaClass) {
        TBLogger::LogWarning(LogTag, "Sharing is only available on Android");
        return;
    }
    try {
        _androidJavaClass->CallStatic(ShareMethodName, text);
    } catch (const std::exception& exception) {
        TBLogger::LogError(LogTag, std::string("Share failed: ") + exception.what());
    }
}

void TBBaseNativeSharing::ShareFiles(const std::vector<std::string>& paths) {
    if (!_androidJavaClass) {
        TBLogger::LogWarning(LogTag, "Sharing is only available on Android");
        return;
    }
    // The argument list is built at run time, since the number of paths varies; CallStaticValue
    // takes it as one vector, where Share passes its single text directly.
    std::vector<android::AndroidValue> args(paths.begin(), paths.end());
    try {
        _androidJavaClass->CallStaticValue(ShareFilesMethodName, args);
    } catch (const std::exception& exception) {
        TBLogger::LogError(LogTag, std::string("ShareFiles failed: ") + exception.what());
    }
}

void TBBaseNativeSharing::OnSharingComplete(const std::string& message) {
    TBLogger::Log(LogTag, "Sharing Complete " + message);
}

void TBBaseNativeSharing::OnSharingFailed(const std::string& message) {
    TBLogger::Log(LogTag, "Sharing Failed " + message);
}

}  // namespace TB::Base
