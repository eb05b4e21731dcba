#include "android/AndroidNativeRegistry.h"

#include <map>
#include <mutex>
#include <utility>

#include "android/JavaLocaleStandIn.h"
#include "android/NativeDialogStandIn.h"
#include "android/TBNativeActionSheetStandIn.h"
#include "android/TBNativePopupBridgeStandIn.h"
#include "android/PermissionHelperStandIn.h"
#include "android/SignInSDKStandIn.h"
#include "android/TBWeChatSDKHelperStandIn.h"
#include "android/QLAndroidNativeUtilStandIn.h"
#include "android/PhotoSavingHelperAndroidStandIn.h"
#include "android/TBMyCenterAppLauncherHelperAndroidStandIn.h"
#include "android/CP3AndroidHelperStandIn.h"
#include "android/TBAppContentSharingStandIn.h"
#include "android/TBBaseAndroidSettingsStandIn.h"
#include "android/TBBaseAndroidUtilitiesStandIn.h"
#include "android/TBBaseNativeSharingAndroidStandIn.h"
#include "android/TBBaseWebViewHelperStandIn.h"
#include "android/TBUDCSDKHelperStandIn.h"
#include "engine/core/StaticState.h"

namespace android {
namespace {

using ClassMap = std::map<std::string, std::shared_ptr<AndroidNativeClass>>;

struct Registry {
    // Guards everything below.
    std::mutex mutex;
    ClassMap classes;
    // Kept as a flag because an empty map is no sign of a fresh registry: removals can empty it
    // too, and the removed defaults must not come back.
    bool defaultsInstalled = false;
};

Registry& State() {
    static Registry registry;
    static const engine::StaticStateReset reset("android::AndroidNativeRegistry", &AndroidNativeRegistry::Clear);
    return registry;
}

// The app's native library, in one place. Caller holds the registry mutex.
void InstallDefaults(Registry& registry) {
    if (registry.defaultsInstalled) return;
    registry.defaultsInstalled = true;
    auto add = [&registry](std::shared_ptr<AndroidNativeClass> nativeClass) {
        // std::move is only a cast here; the name is read before the assignment empties the
        // pointer.
        registry.classes[nativeClass->className()] = std::move(nativeClass);
    };
    add(std::make_shared<TBBaseAndroidSettingsStandIn>());
    add(std::make_shared<TBBaseAndroidUtilitiesStandIn>());
    add(std::make_shared<TBBaseNativeSharingAndroidStandIn>());
    add(std::make_shared<JavaLocaleStandIn>());
    add(std::make_shared<PermissionHelperStandIn>());
    add(std::make_shared<TBWeChatSDKHelperStandIn>());
    add(std::make_shared<NativeDialogStandIn>());
    add(std::make_shared<TBAppContentSharingStandIn>());
    add(std::make_shared<TBBaseWebViewHelperStandIn>());
    add(std::make_shared<PhotoSavingHelperAndroidStandIn>());
    // A second object of the same type, constructed with another class name and entered under the
    // name it reports.
    add(std::make_shared<PhotoSavingHelperAndroidStandIn>(PhotoSavingHelperAndroidStandIn::MyCenterClassName));
    add(std::make_shared<TBMyCenterAppLauncherHelperAndroidStandIn>());
    add(std::make_shared<TBUDCSDKHelperStandIn>());
    add(std::make_shared<QLAndroidNativeUtilStandIn>());
    add(std::make_shared<TBNativeActionSheetStandIn>());
    add(SignInSDKStandIn::Huawei());
    add(SignInSDKStandIn::Xiaomi());
    add(std::make_shared<TBNativePopupBridgeStandIn>());
    add(std::make_shared<CP3AndroidHelperStandIn>());
}

}  // namespace

void AndroidNativeRegistry::Register(const std::string& className, std::shared_ptr<AndroidNativeClass> nativeClass) {
    auto& registry = State();
    std::shared_ptr<AndroidNativeClass> replaced;
    std::lock_guard lock(registry.mutex);
    InstallDefaults(registry);
    auto it = registry.classes.find(className);
    // Leaves a null pointer in the map, which is overwritten or erased below before the lock is
    // released.
    if (it != registry.classes.end()) replaced = std::move(it->second);
    if (nativeClass) {
        registry.classes[className] = std::move(nativeClass);
    } else if (it != registry.classes.end()) {
        registry.classes.erase(it);
    }
}

std::shared_ptr<AndroidNativeClass> AndroidNativeRegistry::Find(const std::string& className) {
    auto& registry = State();
    std::lock_guard lock(registry.mutex);
    InstallDefaults(registry);
    auto it = registry.classes.find(className);
    return it == registry.classes.end() ? nullptr : it->second;
}

void AndroidNativeRegistry::Clear() {
    auto& registry = State();
    ClassMap dropped;
    {
        std::lock_guard lock(registry.mutex);
        dropped.swap(registry.classes);
        // Changed under the same lock as the swap, so no other thread can find an empty map still
        // marked as installed.
        registry.defaultsInstalled = false;
    }
    // Stand-ins are released outside the lock, so their destructors may use the registry.
}

}  // namespace android
