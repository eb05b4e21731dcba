#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "TBFramework/TBPermissions/ITBPermissionHelper.h"
#include "android/PermissionReceiver.h"
#include "engine/core/Behaviour.h"

namespace engine {
class MainThreadRunner;
}

namespace TB::Permissions {

// Hands native answers to the main thread. The scene object "TBPermissionDispatcherAndroid" is
// made on the main thread (by Instance); the native thread only posts through a Channel taken
// there beforehand, so it creates no object and starts no routine of its own.
class TBPermissionDispatcherAndroid : public engine::Behaviour {
public:
    static constexpr const char* ObjectName = "TBPermissionDispatcherAndroid";

    // Thread-safe: runs the action once on the main thread, at the start of the next frame.
    class Channel {
    public:
        explicit Channel(std::shared_ptr<engine::MainThreadRunner> runner) : _runner(std::move(runner)) {}
        void ExecuteOnMainThread(std::function<void()> action) const;

    private:
        std::shared_ptr<engine::MainThreadRunner> _runner;
    };

    // Main thread: the dispatcher, made (and kept across scene loads) when there is none.
    static TBPermissionDispatcherAndroid* Instance();
    Channel channel() const { return Channel(_runner); }

    TBPermissionDispatcherAndroid();

private:
    std::shared_ptr<engine::MainThreadRunner> _runner;
};

// The receiver of one request: the native side answers it once, maybe on its own thread; the
// delivery runs on the main thread and at most once.
class TBPermissionCallBackAndroid : public android::PermissionReceiver,
                                    public std::enable_shared_from_this<TBPermissionCallBackAndroid> {
public:
    using PermissionResult = std::function<void(const std::string& permission, const std::string& result)>;

    TBPermissionCallBackAndroid(std::string permission, PermissionResult callBack,
                                TBPermissionDispatcherAndroid::Channel channel);

    // Any thread.
    void OnRequestPermissionResult(const std::string& result) override;
    // Main thread.
    void ExecuteCallBack(const std::string& answer);

    const std::string permission;
    std::string result;  // main thread; empty until the answer is delivered

private:
    PermissionResult _callBack;
    TBPermissionDispatcherAndroid::Channel _channel;
};

class TBPermissionHelperAndroid : public ITBPermissionHelper {
public:
    static constexpr const char* AndroidJavaClassName = "com.tobrik.permissionhelper.PermissionHelper";
    static constexpr const char* AndroidPermissionPrefix = "android.permission.";
    static constexpr const char* AndroidShowAppSettingsMethod = "showAppSettings";
    static constexpr const char* AndroidHasPermissionMethod = "hasPermission";
    static constexpr const char* AndroidRequestPermissionMethod = "requestPermission";
    static constexpr const char* AndroidCanRequestPermissionMethod = "canRequestPermission";
    static constexpr const char* Error_Tag = "TBPermission";
    static constexpr const char* Error_NotHavePermission =
        "Android platform don't have this permission! Please check the permission belongs to Android platform!";

    TBPermissionHelperAndroid();

    void ShowAppSettings() override;
    bool HasPermission(const TBPermissionData& data) override;
    void RequestPermission(const TBPermissionData& data) override;
    bool CanRequestPermission(const TBPermissionData& data) override;

    // Main thread: an answer for the full permission name.
    void RequestPermissionCallBack(const std::string& permission, const std::string& result);

    const std::vector<std::string> androidPermissions;

private:
    bool Serves(const std::string& type) const;

    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);  // answers after the helper has gone are dropped
};

}  // namespace TB::Permissions
