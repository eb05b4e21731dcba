/*
 * Routes each boolean setting to the store of the running platform, chosen anew on every call.
 * Reads and writes switch over the same cases, and must stay in step so that a value is read from
 * where it was written.
 */
#include "TBFramework/TBBase/Native/TBBaseNativeSettings.h"

#include "TBFramework/TBBase/Native/TBBaseAndroidSettings.h"
#include "TBFramework/TBBase/Native/TBBaseIOSSettings.h"
#include "engine/core/Application.h"
#include "engine/io/PlayerPrefs.h"

namespace TB::Base {

bool TBBaseNativeSettings::GetBoolValue(const std::string& key) {
    switch (engine::Application::platform()) {
        case engine::RuntimePlatform::Android: return TBBaseAndroidSettings::GetBoolValue(key);
        case engine::RuntimePlatform::IPhonePlayer: return TBBaseIOSSettings::GetBoolValue(key);
        // Only a stored 1 reads as true; any other number is false. The prefix is added here, so
        // callers pass the bare key on every platform.
        default: return engine::PlayerPrefs::GetInt(PlayerPrefsKeyPrefix + key, 0) == 1;
    }
}

void TBBaseNativeSettings::SetBoolValue(const std::string& key, bool value) {
    switch (engine::Application::platform()) {
        case engine::RuntimePlatform::Android: TBBaseAndroidSettings::SetBoolValue(key, value); return;
        case engine::RuntimePlatform::IPhonePlayer: TBBaseIOSSettings::SetBoolValue(key, value); return;
        default:
            engine::PlayerPrefs::SetInt(PlayerPrefsKeyPrefix + key, value ? 1 : 0);
            engine::PlayerPrefs::Save();
            return;
    }
}

}  // namespace TB::Base
