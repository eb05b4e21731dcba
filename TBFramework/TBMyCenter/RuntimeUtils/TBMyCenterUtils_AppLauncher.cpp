/*
 * Starts another app through a Java helper and turns the helper's answer into two events. The
 * constructor makes the callback object first, because the helper is given that object's name and
 * the names of the two methods to answer on. LaunchApp only passes the identifier along; the
 * outcome comes back through HandleSuccess or HandleFailed, which drop the message text.
 */
#include "TBFramework/TBMyCenter/RuntimeUtils/TBMyCenterUtils_AppLauncher.h"

#include <exception>

#include "TBFramework/TBBase/TBLogger.h"
#include "TBFramework/TBNativeUtilities/TBNativeCallbackHandler.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"

namespace TB::MyCenter::RuntimeUtils::AppLauncher {

TBMyCenterUtils_AppLauncher::TBMyCenterUtils_AppLauncher() {
    // Off Android both members stay empty, and the other methods test for that instead of asking
    // for the platform again.
    if (engine::Application::platform() != engine::RuntimePlatform::Android) return;
    _callbackHandler = NativeUtilities::TBNativeCallbackHandler::Create("", CallbackTypeName, OnLaunchAppSuccessCallbackMethodName,
                                                                        OnLaunchAppFailedCallbackMethodName);
    _callbackHandler->OnSuccess.Add(engine::Bind(this, &TBMyCenterUtils_AppLauncher::HandleSuccess));
    _callbackHandler->OnFailed.Add(engine::Bind(this, &TBMyCenterUtils_AppLauncher::HandleFailed));
    try {
        _appLauncher.emplace(AndroidClassName);
        _appLauncher->Call("Initialize", _callbackHandler->ObjectName(), std::string(OnLaunchAppSuccessCallbackMethodName),
                           std::string(OnLaunchAppFailedCallbackMethodName));
    } catch (const std::exception& exception) {
        // The Java object may already exist when its Initialize call throws, so it is dropped and
        // LaunchApp never calls a helper that was not set up.
        _appLauncher.reset();
        Base::TBLogger::LogError(CLASS_NAME, std::string("Initialize failed: ") + exception.what());
    }
}

TBMyCenterUtils_AppLauncher::~TBMyCenterUtils_AppLauncher() {
    if (!_callbackHandler) return;
    _callbackHandler->OnSuccess.Remove(engine::Bind(this, &TBMyCenterUtils_AppLauncher::HandleSuccess));
    _callbackHandler->OnFailed.Remove(engine::Bind(this, &TBMyCenterUtils_AppLauncher::HandleFailed));
}

std::string TBMyCenterUtils_AppLauncher::CallbackObjectName() const { return _callbackHandler ? _callbackHandler->ObjectName() : std::string(); }

void TBMyCenterUtils_AppLauncher::LaunchApp(const std::string& appIdentifier) {
    if (!_appLauncher) {
        // The event is raised before LaunchApp returns, so listeners have to be added before the
        // call.
        if (engine::Application::isEditor()) OnLaunchAppSuccess.Invoke();
        return;
    }
    try {
        _appLauncher->Call("LaunchApp", appIdentifier);
        Base::TBLogger::Log(CLASS_NAME, "Launching App: " + appIdentifier);
    } catch (const std::exception& exception) {
        Base::TBLogger::LogError(CLASS_NAME, std::string("LaunchApp failed: ") + exception.what());
        // A call that threw gets no answer from the helper, so the failure is raised from here.
        HandleFailed({});
    }
}

void TBMyCenterUtils_AppLauncher::HandleSuccess(std::string /*message*/) {
    Base::TBLogger::Log(CLASS_NAME, "OnLaunchAppSuccess");
    OnLaunchAppSuccess.Invoke();
}

void TBMyCenterUtils_AppLauncher::HandleFailed(std::string /*message*/) {
    Base::TBLogger::Log(CLASS_NAME, "OnLaunchAppFailed");
    OnLaunchAppFailed.Invoke();
}

}  // namespace TB::MyCenter::RuntimeUtils::AppLauncher
