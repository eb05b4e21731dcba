/*
 * Holds the two switches in memory for the framework, read from the stored preferences at
 * construction. DoOnSettingChanged updates them and tells the listeners but writes nothing back,
 * so a temporary change leaves the stored choice alone. The latest proxy constructed is the one
 * Instance returns, until it is disposed or destroyed.
 */
#include "TBFramework/TBGameSettings/TBGameSettingsProxy.h"

#include "TBFramework/TBGameSettings/GameSettingsDataManager.h"
#include "TBFramework/TBGameSettings/TBCoreGameSettingType.h"
#include "engine/core/StaticState.h"

namespace TB::GameSettings {
namespace {

TBGameSettingsProxy* instance = nullptr;
const engine::StaticStateReset reset("TB::GameSettings::TBGameSettingsProxy", [] { instance = nullptr; });

}  // namespace

TBGameSettingsProxy::TBGameSettingsProxy()
    : sfxEnabled(GameSettingsDataManager::GetToggleState(ToString(TBCoreGameSettingType::SFX))),
      musicEnabled(GameSettingsDataManager::GetToggleState(ToString(TBCoreGameSettingType::Music))) {
    instance = this;
}

TBGameSettingsProxy::~TBGameSettingsProxy() {
    // An older proxy that goes away after a newer one was made must not clear the newer one's
    // registration.
    if (instance == this) instance = nullptr;
}

TBGameSettingsProxy* TBGameSettingsProxy::Instance() { return instance; }

void TBGameSettingsProxy::Dispose() {
    if (instance == this) instance = nullptr;
}

bool TBGameSettingsProxy::GetSettingState(Base::TBGameSettingsProxySetting setting) {
    return FromProxySetting(setting) == TBCoreGameSettingType::SFX ? sfxEnabled : musicEnabled;
}

void TBGameSettingsProxy::DoOnSettingChanged(Base::TBGameSettingsProxySetting setting, bool state) {
    const auto type = FromProxySetting(setting);
    (type == TBCoreGameSettingType::SFX ? sfxEnabled : musicEnabled) = state;
    _onSettingChanged.Invoke(ToProxySetting(type), state);
}

}  // namespace TB::GameSettings
