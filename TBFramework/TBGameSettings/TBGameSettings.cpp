#include "TBFramework/TBGameSettings/TBGameSettings.h"

#include <string>
#include <vector>

#include "TBFramework/TBBase/EventAggregator/TBBaseEventAggregator.h"
#include "TBFramework/TBBase/EventAggregator/TBBaseEvents.h"
#include "TBFramework/TBBase/RuntimeData/TBBaseRuntimeCoreData.h"
#include "TBFramework/TBBase/TBBase.h"
#include "TBFramework/TBGameSettings/GameSettingsDataManager.h"
#include "TBFramework/TBGameSettings/TBGameSettingsLogger.h"
#include "TBFramework/TBGameSettings/TBGameSettingsProxy.h"
#include "TBFramework/TBBase/TBLogger.h"
#include "TBFramework/testmode/TBConsole.h"
#include "engine/core/StaticState.h"

namespace TB::GameSettings {
namespace {

using namespace Base::EventAggregator;

TBGameSettings* instance = nullptr;
const engine::StaticStateReset reset("TB::GameSettings::TBGameSettings", [] { instance = nullptr; });

// "TBGameSettings.Set SFX off": a tester flips a switch as the settings screen would.
void SetFromConsole(const std::vector<std::string>& args) {
    const bool valid = args.size() == 2 && (args[0] == "SFX" || args[0] == "Music") &&
                       (args[1] == "on" || args[1] == "off" || args[1] == "1" || args[1] == "0");
    auto* module = TBGameSettings::Instance();
    if (!valid || !module) {
        Base::TBLogger::LogWarning(TBGameSettings::ModuleKey,
                                   valid ? "TBGameSettings.Set: the module has not started yet."
                                         : "TBGameSettings.Set needs a switch and a state: TBGameSettings.Set SFX|Music on|off");
        return;
    }
    const bool on = args[1] == "on" || args[1] == "1";
    module->ToggleCoreSetting(args[0] == "SFX" ? TBCoreGameSettingType::SFX : TBCoreGameSettingType::Music, on);
    TBGameSettingsLogger::Log(TBGameSettings::ModuleKey, args[0] + (on ? " on" : " off"));
}

}  // namespace

TBGameSettings::TBGameSettings() : TBBaseImmediateModuleProxy(ModuleKey) {}

TBGameSettings::~TBGameSettings() {
    if (instance == this) instance = nullptr;
    if (!_subscribed) return;
    TBBaseEventAggregator::GetEvent<OnGameSettingShouldEnable>().Unsubscribe(engine::Bind(this, &TBGameSettings::OnSettingShouldEnable));
    TBBaseEventAggregator::GetEvent<OnGameSettingShouldDisable>().Unsubscribe(engine::Bind(this, &TBGameSettings::OnSettingShouldDisable));
}

TBGameSettings* TBGameSettings::Instance() { return instance; }

void TBGameSettings::Initialize() {
    instance = this;
    TBGameSettingsLogger::Log(ModuleKey, Base::TBBase::RuntimeCoreDataIfAny().gameSettingsInformationData.version);
    if (!_subscribed) {
        _subscribed = true;
        TBBaseEventAggregator::GetEvent<OnGameSettingShouldEnable>().Subscribe(engine::Bind(this, &TBGameSettings::OnSettingShouldEnable));
        TBBaseEventAggregator::GetEvent<OnGameSettingShouldDisable>().Subscribe(engine::Bind(this, &TBGameSettings::OnSettingShouldDisable));
        Base::TBConsole::RegisterCommand("TBGameSettings.Set", "Switches sound effects or music: TBGameSettings.Set SFX|Music on|off.",
                                         &SetFromConsole);
    }
    sfxEnabled = GameSettingsDataManager::GetToggleState(ToString(TBCoreGameSettingType::SFX));
    musicEnabled = GameSettingsDataManager::GetToggleState(ToString(TBCoreGameSettingType::Music));
    TBBaseImmediateModuleProxy::Initialize();
}

void TBGameSettings::ToggleCoreSetting(TBCoreGameSettingType type, bool enabled) {
    GameSettingsDataManager::SaveToggleState(ToString(type), enabled);
    Announce(type, enabled);
}

void TBGameSettings::SendCoreSettingToggledEvent(Base::TBGameSettingsProxySetting setting, bool shouldEnable) {
    const auto type = FromProxySetting(setting);
    const bool value = shouldEnable && GameSettingsDataManager::GetToggleState(ToString(type));
    TBGameSettingsLogger::Log(ModuleKey, std::string("Toggling ") + ToString(type) + " to " + (value ? "True" : "False"));
    Announce(type, value);
}

void TBGameSettings::Announce(TBCoreGameSettingType type, bool enabled) {
    (type == TBCoreGameSettingType::SFX ? sfxEnabled : musicEnabled) = enabled;
    OnCoreSettingToggled.Invoke(type, enabled);
    if (auto* proxy = TBGameSettingsProxy::Instance()) proxy->DoOnSettingChanged(ToProxySetting(type), enabled);
}

}  // namespace TB::GameSettings
