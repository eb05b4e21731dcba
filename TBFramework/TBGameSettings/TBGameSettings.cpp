/*
 * Runs the settings module: it keeps the sound effects and music switches, offers custom entries
 * to the app and drives the overlay that shows them. A tap on the center's entry publishes a
 * screen request, and the overlay opens when the grant for this module comes back. A switch
 * flipped on the overlay is saved, then announced to listeners and the proxy. Initialize reads the
 * stored switches before entries can be added, and loading the service builds the overlay and
 * subscribes to the screen events. UnloadService undoes that loading, so the service can be loaded
 * again later.
 */
#include "TBFramework/TBGameSettings/TBGameSettings.h"

#include <string>
#include <vector>

#include "TBFramework/TBBase/EventAggregator/TBBaseEventAggregator.h"
#include "TBFramework/TBBase/EventAggregator/TBBaseEvents.h"
#include "TBFramework/TBBase/RuntimeData/TBBaseRuntimeCoreData.h"
#include "TBFramework/TBBase/TBBase.h"
#include "TBFramework/TBGameSettings/GameSettingsDataManager.h"
#include "TBFramework/TBMyCenter/TBMyCenterServiceContent.h"
#include "TBFramework/TBGameSettings/TBGameSettingsLanguageTextSnippet.h"
#include "TBFramework/TBGameSettings/TBGameSettingsLogger.h"
#include "TBFramework/TBBase/Language/TBBaseLanguageManager.h"
#include "TBFramework/TBGameSettings/TBGameSettingsOverlay.h"
#include "TBFramework/TBGameSettings/TBGameSettingsProxy.h"
#include "TBFramework/TBBase/TBLogger.h"
#include "TBFramework/testmode/TBConsole.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/core/Resources.h"
#include "engine/core/StaticState.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIBuilder.h"

namespace TB::GameSettings {
namespace {

using namespace Base::EventAggregator;

TBGameSettings* instance = nullptr;
const engine::StaticStateReset reset("TB::GameSettings::TBGameSettings", [] { instance = nullptr; });

// "TBGameSettings.Set SFX off": a tester flips a switch as the settings screen would.
void SetFromConsole(const std::vector<std::string>& args) {
    // The size is tested first, which keeps the indexing in range. The comparison is exact, so
    // "sfx" or "ON" is refused.
    const bool valid = args.size() == 2 && (args[0] == "SFX" || args[0] == "Music") &&
                       (args[1] == "on" || args[1] == "off" || args[1] == "1" || args[1] == "0");
    auto* module = TBGameSettings::Instance();
    if (!valid || !module) {
        Base::TBLogger::LogWarning(TBGameSettings::ModuleKey,
                                   valid ? "TBGameSettings.Set: the module has not started yet."
                                         : "TBGameSettings.Set needs a switch and a state: TBGameSettings.Set SFX|Music on|off");
        return;
    }
    // Validation has left four possible words, so whatever is not "on" or "1" here is "off" or
    // "0".
    const bool on = args[1] == "on" || args[1] == "1";
    module->ToggleCoreSetting(args[0] == "SFX" ? TBCoreGameSettingType::SFX : TBCoreGameSettingType::Music, on);
    TBGameSettingsLogger::Log(TBGameSettings::ModuleKey, args[0] + (on ? " on" : " off"));
}

// "TBGameSettings.AddExampleEntries": the module's demonstration entries, for a tester.
void AddExampleEntries(const std::vector<std::string>&) {
    auto* module = TBGameSettings::Instance();
    if (!module) return;
    module->AddCustomSettingButton("ResetProgress", "Reset Progress", "");
    module->AddCustomToggleableSettingButton("Vegetarian", "Vegetarian", false, "Vegetarian");
    module->AddCustomMultiOptionSettingToggle({"Eye Protection", "Eye Protection", "Eye Protection", {"45分钟", "15分钟", "无"}, 1});
}

}  // namespace

TBGameSettings::TBGameSettings() : TBBaseImmediateModuleProxy(ModuleKey) {}

TBGameSettings::~TBGameSettings() {
    // Clears the pointer only if it still names this module, so a newer one stays reachable.
    if (instance == this) instance = nullptr;
    // Ends the service's own three subscriptions. The three below belong to Initialize and exist
    // only if it has run.
    UnloadService();
    if (!_subscribed) return;
    TBBaseEventAggregator::GetEvent<OnGameSettingShouldEnable>().Unsubscribe(engine::Bind(this, &TBGameSettings::OnSettingShouldEnable));
    TBBaseEventAggregator::GetEvent<OnGameSettingShouldDisable>().Unsubscribe(engine::Bind(this, &TBGameSettings::OnSettingShouldDisable));
    TBBaseEventAggregator::GetEvent<OnAllServicesCanEnable>().Unsubscribe(engine::Bind(this, &TBGameSettings::TryLoadGameSettingsService));
}

// Uses the same name that TryLoadGameSettingsService later passes to LoadPrefab, so the two must
// stay equal.
void TBGameSettings::RegisterTemplates() {
    MyCenter::TBMyCenterServiceContent::Register(ButtonContentName, "Game settings");
}

TBGameSettings* TBGameSettings::Instance() { return instance; }

void TBGameSettings::Initialize() {
    instance = this;
    TBGameSettingsLogger::Log(ModuleKey, Base::TBBase::RuntimeCoreDataIfAny().gameSettingsInformationData.version);
    // Initialize may run again. The flag keeps the subscriptions and console commands single,
    // while the stored switches below are read afresh each time.
    if (!_subscribed) {
        _subscribed = true;
        TBBaseEventAggregator::GetEvent<OnGameSettingShouldEnable>().Subscribe(engine::Bind(this, &TBGameSettings::OnSettingShouldEnable));
        TBBaseEventAggregator::GetEvent<OnGameSettingShouldDisable>().Subscribe(engine::Bind(this, &TBGameSettings::OnSettingShouldDisable));
        TBBaseEventAggregator::GetEvent<OnAllServicesCanEnable>().Subscribe(engine::Bind(this, &TBGameSettings::TryLoadGameSettingsService));
        Base::TBConsole::RegisterCommand("TBGameSettings.Set", "Switches sound effects or music: TBGameSettings.Set SFX|Music on|off.",
                                         &SetFromConsole);
        Base::TBConsole::RegisterCommand("TBGameSettings.AddExampleEntries",
                                         "Adds the demonstration entries (a button, a switch, a multiple choice) to the settings screen.",
                                         &AddExampleEntries);
    }
    // Read before isInitialized is set, because from then on an added entry may build the overlay,
    // and LoadUI copies these two fields into it.
    sfxEnabled = GameSettingsDataManager::GetToggleState(ToString(TBCoreGameSettingType::SFX));
    musicEnabled = GameSettingsDataManager::GetToggleState(ToString(TBCoreGameSettingType::Music));
    Base::TBBaseLanguageManager::Instance().LoadModuleLanguage(ModuleKey);
    isInitialized = true;
    TBBaseImmediateModuleProxy::Initialize();
}

TBGameSettingsOverlay* TBGameSettings::Overlay() const { return gameSettingsOverlay.get(); }

void TBGameSettings::Launch() {
    TryLoadGameSettingsService();
    TBBaseImmediateModuleProxy::Launch();
}

bool TBGameSettings::IsModuleOnScreen() { return gameSettingsOverlay && gameSettingsOverlay->IsShowing(); }

// Brings back only a screen that TryMoveModuleToBackground hid. If the player closed the page, the
// flag is clear, nothing is shown and the result is false.
bool TBGameSettings::TryMoveModuleToScreen() {
    if (isInBackground) {
        isInBackground = false;
        ToggleUI(true);
    }
    return IsModuleOnScreen();
}

bool TBGameSettings::TryMoveModuleToBackground() {
    if (!IsModuleOnScreen()) return false;
    // Set before ToggleUI publishes, so a listener that asks the module back to the screen during
    // that event finds the flag.
    isInBackground = true;
    ToggleUI(false);
    return true;
}

void TBGameSettings::TryLoadGameSettingsService() {
    if (gameSettingsServiceLoaded) return;
    Base::TBLogger::Log(std::string(ModuleKey) + " Loading Game Settings Service");
    // Set before anything is built or published. Launch and the OnAllServicesCanEnable event both
    // lead here, and the second call returns at the top without a second overlay or set of
    // subscriptions.
    gameSettingsServiceLoaded = true;
    const engine::Prefab* prefab = engine::Resources::LoadPrefab(ButtonContentName);
    engine::GameObject* content = prefab ? prefab->Instantiate() : nullptr;
    LoadUI();
    TBBaseEventAggregator::GetEvent<OnAllServicesDisabled>().Subscribe(engine::Bind(this, &TBGameSettings::UnloadService));
    TBBaseEventAggregator::GetEvent<OnModuleScreenGrantedEvent>().Subscribe(engine::Bind(this, &TBGameSettings::HandleOnModuleScreenGrantedEvent));
    TBBaseEventAggregator::GetEvent<OnModuleScreenDeniedEvent>().Subscribe(engine::Bind(this, &TBGameSettings::HandleOnModuleScreenDeniedEvent));
    // A missing template costs only the entry in the center: the overlay and the subscriptions
    // above are already in place, so OpenSettingsPage still works.
    if (!content) {
        Base::TBLogger::LogError(ModuleKey, std::string("The template ") + ButtonContentName + " is missing; the center lists no game settings.");
        return;
    }
    // Hands the entry's object over with a callback for its tap. The module keeps no pointer to
    // the object afterwards.
    TBBaseEventAggregator::GetEvent<OnSecondaryServiceInitialized>().Publish(ServiceName(), ServiceOrder(), engine::Ref<engine::GameObject>(content),
                                                                           [this] { HandleOnOpenModuleButtonTapped(); });
}

void TBGameSettings::UnloadService() {
    if (!gameSettingsServiceLoaded) return;
    Base::TBLogger::Log(std::string(ModuleKey) + " Unloading Game Settings Service");
    TBBaseEventAggregator::GetEvent<OnAllServicesDisabled>().Unsubscribe(engine::Bind(this, &TBGameSettings::UnloadService));
    TBBaseEventAggregator::GetEvent<OnModuleScreenGrantedEvent>().Unsubscribe(engine::Bind(this, &TBGameSettings::HandleOnModuleScreenGrantedEvent));
    TBBaseEventAggregator::GetEvent<OnModuleScreenDeniedEvent>().Unsubscribe(engine::Bind(this, &TBGameSettings::HandleOnModuleScreenDeniedEvent));
    UnloadSettingsPage();
    // Cleared last, so a load request raised by the off-screen event that UnloadSettingsPage may
    // publish is ignored. Once it is false, the next OnAllServicesCanEnable loads the service
    // again.
    gameSettingsServiceLoaded = false;
}

// Builds the overlay on first need and does nothing once it exists. Create may return null, so
// callers test gameSettingsOverlay again after this call.
void TBGameSettings::LoadUI() {
    if (gameSettingsOverlay) return;
    auto* overlay = TBGameSettingsOverlay::Create();
    if (!overlay) return;
    gameSettingsOverlay = overlay;
    // Done before the handlers are added, so putting the stored states on the buttons cannot come
    // back as a player's choice and be saved.
    overlay->SetSFXAndMusicButtonState(sfxEnabled, musicEnabled);
    overlay->OnCoreSettingToggled.Add(engine::Delegate<void(TBCoreGameSettingType, bool)>(
        overlay, [this](TBCoreGameSettingType type, bool enabled) { ToggleCoreSetting(type, enabled); }));
    overlay->OnCloseButtonTapped.Add(engine::Delegate<void()>(overlay, [this] { GameSettingsOverlayOnCloseButtonTapped(); }));
    // Custom entries are only forwarded: nothing is saved here, so the app has to store their
    // state from these events.
    overlay->OnCustomSettingToggled.Add(
        engine::Delegate<void(std::string, bool)>(overlay, [this](std::string id, bool on) { OnCustomSettingToggled.Invoke(id, on); }));
    overlay->OnCustomMultiOptionToggleToggled.Add(
        engine::Delegate<void(std::string, int)>(overlay, [this](std::string id, int index) { OnCustomMultiOptionToggleToggled.Invoke(id, index); }));
    overlay->OnCustomSettingButtonTapped.Add(
        engine::Delegate<void(std::string)>(overlay, [this](std::string id) { OnCustomButtonTapped.Invoke(id); }));
}

// Dropped silently before Initialize has run. Otherwise this builds the overlay if needed, without
// showing it.
void TBGameSettings::AddCustomSettingButton(const std::string& id, const std::string& title, const std::string& pathInResources) {
    if (!isInitialized) return;
    LoadUI();
    if (gameSettingsOverlay) gameSettingsOverlay->AddCustomButton(id, title, pathInResources);
}

void TBGameSettings::AddCustomToggleableSettingButton(const std::string& id, const std::string& title, bool toggleState,
                                                      const std::string& pathInResources) {
    if (!isInitialized) return;
    LoadUI();
    if (gameSettingsOverlay) gameSettingsOverlay->AddCustomToggleButton(id, title, pathInResources, toggleState);
}

void TBGameSettings::AddCustomMultiOptionSettingToggle(const TBGameSettingsMutiOptionConfig& config) {
    if (!isInitialized) return;
    LoadUI();
    // The pointer is good only during this call, since AddExampleEntries passes a temporary that
    // ends with its statement.
    if (gameSettingsOverlay) gameSettingsOverlay->AddCustomMultiOptionToggle(&config);
}

void TBGameSettings::SetCustomToggleButtonState(const std::string& id, bool targetState) {
    if (!isInitialized) return;
    LoadUI();
    if (gameSettingsOverlay) gameSettingsOverlay->SetCustomToggleButtonState(id, targetState);
}

void TBGameSettings::SetCustomMultiOptionToggleState(const std::string& id, int buttonIndex) {
    if (!isInitialized) return;
    LoadUI();
    if (gameSettingsOverlay) gameSettingsOverlay->SetCustomMultiOptionToggleState(id, buttonIndex);
}

void TBGameSettings::UnloadSettingsPage() {
    if (!gameSettingsOverlay) return;
    // Unloaded while showing: the screen goes, and says so, so the center is not left behind.
    const bool showing = gameSettingsOverlay->IsShowing();
    // The showing state was read above because the overlay cannot be asked once it is destroyed. A
    // page hidden in the background gives false there and publishes nothing here, as ToggleUI
    // already reported it off screen when it was hidden.
    engine::Destroy(gameSettingsOverlay->gameObject());
    gameSettingsOverlay.reset();
    // Otherwise a later TryMoveModuleToScreen would take the next overlay for one waiting in the
    // background and show it.
    isInBackground = false;
    if (showing) TBBaseEventAggregator::GetEvent<OnModuleOnScreenEvent>().Publish(ModuleKey, false);
}

// Opens the page directly, without the request and grant that a tap in the center goes through.
void TBGameSettings::OpenSettingsPage() {
    LoadUI();
    ToggleUI(true);
}

void TBGameSettings::ToggleUI(bool enabled) {
    // With no overlay nothing is published either, so listeners are not told of a screen that does
    // not exist.
    if (!gameSettingsOverlay) return;
    enabled ? gameSettingsOverlay->Show() : gameSettingsOverlay->Hide();
    TBBaseEventAggregator::GetEvent<OnModuleOnScreenEvent>().Publish(ModuleKey, enabled);
}

void TBGameSettings::HandleOnOpenModuleButtonTapped() { TBBaseEventAggregator::GetEvent<OnModuleScreenRequestEvent>().Publish(ModuleKey); }

void TBGameSettings::HandleOnModuleScreenGrantedEvent(const std::string& key) {
    // Grants for other modules arrive here as well, so the key has to be compared first.
    if (key != ModuleKey) return;
    Base::TBLogger::Log(std::string(ModuleKey) + " OnModuleScreenGrantedEvent");
    isInBackground = false;
    ToggleUI(true);
}

// Logging is enough, since the request changed no state that would have to be undone.
void TBGameSettings::HandleOnModuleScreenDeniedEvent(const std::string& key) {
    if (key == ModuleKey) Base::TBLogger::Log(std::string(ModuleKey) + " OnModuleScreenDeniedEvent");
}

void TBGameSettings::GameSettingsOverlayOnCloseButtonTapped() {
    // A page the player closed is not in the background, so TryMoveModuleToScreen will not reopen
    // it.
    isInBackground = false;
    ToggleUI(false);
}

// The lasting path, for a choice by the player or a tester. It saves first, so a listener that
// reads the store during the announcement finds the new value.
void TBGameSettings::ToggleCoreSetting(TBCoreGameSettingType type, bool enabled) {
    GameSettingsDataManager::SaveToggleState(ToString(type), enabled);
    Announce(type, enabled);
}

// The passing path: it announces a value without saving it. With Music stored as 1, a call with
// false announces off and leaves the 1, so a later call with true announces on. With Music stored
// as 0, even true announces off, so the player's choice wins.
void TBGameSettings::SendCoreSettingToggledEvent(Base::TBGameSettingsProxySetting setting, bool shouldEnable) {
    const auto type = FromProxySetting(setting);
    const bool value = shouldEnable && GameSettingsDataManager::GetToggleState(ToString(type));
    TBGameSettingsLogger::Log(ModuleKey, std::string("Toggling ") + ToString(type) + " to " + (value ? "True" : "False"));
    Announce(type, value);
}

// Sets the field before telling anyone, so listeners see the new state and an overlay built later
// starts from it. The module's own event goes first, then the proxy if there is one.
void TBGameSettings::Announce(TBCoreGameSettingType type, bool enabled) {
    (type == TBCoreGameSettingType::SFX ? sfxEnabled : musicEnabled) = enabled;
    OnCoreSettingToggled.Invoke(type, enabled);
    if (auto* proxy = TBGameSettingsProxy::Instance()) proxy->DoOnSettingChanged(ToProxySetting(type), enabled);
}

}  // namespace TB::GameSettings
