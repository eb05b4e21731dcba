/*
 * Decides whether test mode is available and on, keeps the chosen tier and forced region, and
 * reacts to the on-screen strip. Initialize loads the stored record; a stored flag grants access
 * at once, otherwise a web request must return the exact phrase. Changes go into the members
 * first, then through Store to the data manager, then out as events. Picking a tier or region asks
 * through a popup, saves and quits the app, so that the next launch starts with the new values.
 * The external trigger and the console command reach the same members by other routes.
 */
#include "TBFramework/testmode/TBBaseTestMode.h"

#include <array>
#include <exception>
#include <string>

#include "TBFramework/TBBase/GenericPopup/TBGenericPopupManager.h"
#include "TBFramework/TBBase/RuntimeData/TBBaseSettingsResource.h"
#include "TBFramework/TBBase/RuntimeData/TBBaseRuntimeCoreData.h"
#include "TBFramework/TBBase/TBBase.h"
#include "TBFramework/TBBase/TBLogger.h"
#include "TBFramework/TBBase/Utilities/TBBaseDateTime.h"
#include "TBFramework/testmode/TBTestModeConnector.h"
#include "android/AndroidJavaClass.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Ref.h"
#include "engine/core/StaticState.h"
#include "engine/core/Time.h"
#include "engine/net/WebRequest.h"

namespace TB::Base {

namespace {

using GenericPopup::HeaderIcons;
using GenericPopup::TBGenericPopupConfiguration;
using GenericPopup::TBGenericPopupManager;

// Holds the one instance. A static-state reset empties the reference, after which the next
// Instance() call builds a new object.
engine::Ref<TBBaseTestMode>& InstanceRef() {
    static engine::Ref<TBBaseTestMode> instance;
    static const engine::StaticStateReset reset("TB::Base::TBBaseTestMode", [] { instance.reset(); });
    return instance;
}

void Log(std::string_view text) { TBLogger::Log(TBBaseTestMode::LogTag, text); }

// The size must match the number of entries: with fewer, the rest would be null pointers, and the
// popup text joins the picked entry to a string.
constexpr std::array<const char*, 8> QuitFaces = {
    "(╯°□°）╯︵ ┻━┻", "ლ(ಠ_ಠლ)", "ლ(╥﹏╥ლ)", "(╬ Ò ‸ Ó)", "щ(ºДºщ)", "( ؕؔʘ̥̥̥̥ ه ؔؕʘ̥̥̥̥ )?", "ヽ༼ ಠ益ಠ ༽ﾉ", "(ノಠ益ಠ)ノ",
};

// Read when Initialize runs and handed to the data manager, which later answers IsForcedModeOn for
// the red bar.
bool ForceTestModeOn() {
    return TBBase::RuntimeCoreDataIfAny().baseInformationData.forceTestModeOn;
}

}  // namespace

// These names are more than log text. They name the option objects in the strip's template, go to
// the native helper and are what ParseTierType compares with, so changing one breaks those
// matches. A value outside the enum gives "Unknown".
const char* ToString(TBBaseTestModeTierType tierType) {
    switch (tierType) {
        case TBBaseTestModeTierType::Production: return "Production";
        case TBBaseTestModeTierType::Preview: return "Preview";
        case TBBaseTestModeTierType::Staging: return "Staging";
    }
    return "Unknown";
}

// The names are also the object names under the template's RegionSelector and the keys of
// ParseForcedRegion, so they must change together with those.
const char* ToString(TBBaseTestModeForcedRegion region) {
    switch (region) {
        case TBBaseTestModeForcedRegion::None: return "None";
        case TBBaseTestModeForcedRegion::CN: return "CN";
        case TBBaseTestModeForcedRegion::US: return "US";
        case TBBaseTestModeForcedRegion::GB: return "GB";
        case TBBaseTestModeForcedRegion::DE: return "DE";
    }
    return "Unknown";
}

// Exact and case-sensitive: "Staging" is found, "staging" and an empty name give nullopt. A new
// tier must be added to this list as well as to ToString.
std::optional<TBBaseTestModeTierType> ParseTierType(std::string_view name) {
    for (auto tier : {TBBaseTestModeTierType::Production, TBBaseTestModeTierType::Preview, TBBaseTestModeTierType::Staging}) {
        if (name == ToString(tier)) return tier;
    }
    return std::nullopt;
}

// Walks the values from 0 to DE, so it relies on DE being the highest and on there being no gaps.
// A region placed after DE would not be found, and a gap would let the name "Unknown" parse.
std::optional<TBBaseTestModeForcedRegion> ParseForcedRegion(std::string_view name) {
    for (int i = 0; i <= static_cast<int>(TBBaseTestModeForcedRegion::DE); ++i) {
        const auto region = static_cast<TBBaseTestModeForcedRegion>(i);
        if (name == ToString(region)) return region;
    }
    return std::nullopt;
}

void TBBaseTestModeAndroidHelper::Initialize() {}

void TBBaseTestModeAndroidHelper::SaveTestModeTierType(const std::string& tierName) {
    // The native side is optional; a failed save changes nothing in the app.
    if (engine::Application::platform() != engine::RuntimePlatform::Android) return;
    // The class is looked up on each save, and a missing one ends the call quietly.
    const auto helper = android::AndroidJavaClass::Find(ClassName);
    if (!helper) return;
    // Caught here because the callers still have to store the choice and quit. An exception
    // leaving this method would skip both.
    try {
        helper->CallStatic(MethodName, tierName);
    } catch (const std::exception& exception) {
        TBLogger::LogWarning(TBBaseTestMode::LogTag, std::string("Saving the tier natively failed: ") + exception.what());
    }
}

// Creating the object does not start it: until Initialize runs, the members keep their defaults.
// The object survives scene loads, which the popup callbacks holding a raw this depend on.
TBBaseTestMode* TBBaseTestMode::Instance() {
    auto& instance = InstanceRef();
    if (!instance) {
        auto* go = engine::GameObject::Create(ClassName);
        engine::DontDestroyOnLoad(go);
        instance = go->AddComponent<TBBaseTestMode>();
    }
    return instance.get();
}

bool TBBaseTestMode::IsGrantingAnswer(std::string_view answer, std::string_view phrase) {
    // The whole answer must be the phrase: no prefix, trailing line break or case change passes,
    // and an empty phrase grants nothing. Every byte is looked at, so the time taken does not
    // tell how much of a guess was right.
    if (phrase.empty() || answer.size() != phrase.size()) return false;
    // Collects the differing bits of every byte pair and never loses one. 'a' against 'A' is 0x61
    // ^ 0x41 = 0x20, which stays set whatever follows, so the result is false.
    unsigned char difference = 0;
    for (size_t i = 0; i < phrase.size(); ++i) difference |= static_cast<unsigned char>(answer[i] ^ phrase[i]);
    return difference == 0;
}

// Runs once; the data manager's existence marks it as done.
void TBBaseTestMode::Initialize() {
    if (IsInitialized()) return;
    Log("Initializing!");
    // Must exist before Store below: without it Store would only mark the values as set early and
    // write nothing.
    _dataManager = std::make_unique<TBBaseTestModeDataManager>(engine::Application::productName(), ForceTestModeOn());
    // One early setter call is enough to take this branch, and Store then compares all three
    // members with the record, including those left at their defaults.
    if (_setBeforeInitialize) {
        Store();
    } else {
        const auto& data = _dataManager->Data();
        _isEnabledStored = data.IsTestModeEnabled();
        _tierType = data.TestModeTierType();
        _forcedRegion = data.TestModeForcedRegion();
    }
    _androidHelper.Initialize();

    if (_isEnabledStored) {
        _permissionStatus = PermissionStatus::Allowed;
        EnableControls();
    } else {
        // Pending has to be set before the request starts. With empty settings the answer comes
        // back within the same call, and an answer is accepted only while the status is Pending.
        _permissionStatus = PermissionStatus::Pending;
        StartPermissionRequest();
    }
    // Subscribed before the fetch, so a trigger raised during the fetch already finds its handler.
    TBTestModeConnector::OnExternalTestModeTriggered().Add(engine::Bind(this, &TBBaseTestMode::HandleOnExternalTestModeTriggered));
    TBTestModeConnector::FetchExternalTestModeEvent();
    // Off is how everything starts: announcing it would only switch the framework logger off
    // under the modules that are starting.
    if (_isEnabledStored) OnTestModeToggled.Invoke(true);
}

void TBBaseTestMode::OnDestroy() {
    // The binding is built anew, so it must name the same object and method as the one added in
    // Initialize.
    TBTestModeConnector::OnExternalTestModeTriggered().Remove(engine::Bind(this, &TBBaseTestMode::HandleOnExternalTestModeTriggered));
}

void TBBaseTestMode::OnApplicationPause(bool paused) {
    // Coming back to the foreground is when a trigger from the companion app may be waiting.
    // Before Initialize the handler is not subscribed, so nothing is fetched.
    if (!paused && IsInitialized()) TBTestModeConnector::FetchExternalTestModeEvent();
}

void TBBaseTestMode::StartPermissionRequest() {
    Log("Starting permission request.");
    const auto settings = TBBaseSettingsResource::Load<TBBaseTestModeSettings>(
        TBBaseTestModeSettings::Resource, TBBaseTestModeSettings::LocalSettingsSection, LogTag, "test mode stays off");
    // Without an address or a phrase nothing could grant access, so this ends as a refusal and no
    // request is sent.
    if (settings.TestModeUrl.empty() || settings.TestModePhrase.empty()) {
        Log("Permission request failed.");
        HandleOnPermissionRequestComplete(false);
        return;
    }
    StartCoroutine(PermissionRequestRoutine(settings.TestModeUrl, settings.TestModePhrase));
}

// Both strings are taken by value because the routine runs on over many frames, long after the
// settings object of StartPermissionRequest is gone.
engine::Routine TBBaseTestMode::PermissionRequestRoutine(std::string url, std::string phrase) {
    // The tick count defeats caches on the way.
    auto request = engine::WebRequest::Get(url + std::to_string(TBBaseDateTime::LocalNowTicks()));
    // One second beyond the limit of the loop below, 7 against 6, so the loop normally decides the
    // timeout and logs it.
    request->SetTimeout(static_cast<int>(PermissionTimeoutSeconds) + 1);
    request->SetMaxResponseSize(4096);
    request->Send();
    // Waiting a frame first keeps the time of the frame that sent the request out of the sum.
    co_await engine::NextFrame();
    // Unscaled: a paused game (time scale 0) must still time the request out.
    float duration = 0.0f;
    while (true) {
        // Tested before the clock, so an answer that arrives during one very long frame, say 7
        // seconds, still counts.
        if (request->isDone()) {
            const bool failed = request->isNetworkError() || request->isHttpError();
            if (failed) Log("Permission request failed.");
            // The text is compared only when the request succeeded, so an error page can't grant
            // access.
            HandleOnPermissionRequestComplete(!failed && IsGrantingAnswer(request->text(), phrase));
            co_return;
        }
        duration += engine::Time::unscaledDeltaTime();
        if (duration > PermissionTimeoutSeconds) {
            Log("Permission request timed out.");
            request->Abort();
            HandleOnPermissionRequestComplete(false);
            co_return;
        }
        co_await engine::NextFrame();
    }
}

void TBBaseTestMode::HandleOnPermissionRequestComplete(bool allowed) {
    Log("Permission request completed.");
    // A grant made from the console while the request is running sets Allowed, and a late refusal
    // must not take it back.
    if (_permissionStatus != PermissionStatus::Pending) return;  // decided once per process
    _permissionStatus = allowed ? PermissionStatus::Allowed : PermissionStatus::Disallowed;
    if (!allowed) return;
    Log("Enabling controls.");
    EnableControls();
}

// The shown state and the event follow even when the strip's template is missing, because
// _controlsShown is set before the strip is asked for. Without a data manager, as when access is
// granted before Initialize, the red bar is off.
void TBBaseTestMode::EnableControls() {
    _redBar = _dataManager && _dataManager->IsForcedModeOn();
    if (_controlsShown) return;
    _controlsShown = true;
    if (auto* controls = Controls()) {
        // The current values are put on the buttons first, so the strip appears with the right
        // faces.
        controls->DisplayTestMode(_isEnabledStored, _tierType, _forcedRegion);
        controls->EnableControls(_redBar);
    }
    OnControlsShown.Invoke(true);
}

void TBBaseTestMode::DisableControls() {
    if (!_controlsShown) return;
    _controlsShown = false;
    // Reads the reference directly instead of calling Controls(), which would build a strip just
    // to hide it. False asks for the animated way out.
    if (auto* controls = _controls.get()) controls->DisableControls(false);
    OnControlsShown.Invoke(false);
}

// Builds the strip once and wires its events on that occasion only, so each click reaches one
// handler. A failed build is remembered and not tried again.
TBBaseTestModeControls* TBBaseTestMode::Controls() {
    if (auto* controls = _controls.get()) return controls;
    if (_controlsMissing) return nullptr;
    auto* controls = TBBaseTestModeControls::Create();
    if (!controls) {
        _controlsMissing = true;  // said once; the state still follows
        return nullptr;
    }
    _controls = controls;
    controls->OnClickTestModeToggle.Add(engine::Bind(this, &TBBaseTestMode::Controls_OnClickTestModeToggle));
    controls->OnClickTestModeCloseButton.Add(engine::Bind(this, &TBBaseTestMode::Controls_OnClickTestModeCloseButton));
    controls->OnTierSelected.Add(engine::Bind(this, &TBBaseTestMode::Controls_OnTierSelected));
    controls->OnForcedRegionSelected.Add(engine::Bind(this, &TBBaseTestMode::Controls_OnForcedRegionSelected));
    // The event's value is ignored: the strip shows the stored flag together with the tier and
    // region, read at the moment of the event.
    OnTestModeToggled.Add(engine::Delegate<void(bool)>(this, [this](bool) {
        if (auto* shown = _controls.get()) shown->DisplayTestMode(_isEnabledStored, _tierType, _forcedRegion);
    }));
    return controls;
}

// Compares each field with the record and writes only those that differ, so setting the same value
// twice saves nothing.
void TBBaseTestMode::Store() {
    if (!_dataManager) {
        // Not started yet: Initialize stores them.
        _setBeforeInitialize = true;
        return;
    }
    if (_dataManager->Data().IsTestModeEnabled() != _isEnabledStored) _dataManager->SetIsEnabled(_isEnabledStored);
    if (_dataManager->Data().TestModeTierType() != _tierType) _dataManager->SetTierType(_tierType);
    if (_dataManager->Data().TestModeForcedRegion() != _forcedRegion) _dataManager->SetForcedRegion(_forcedRegion);
}

// The state is taken before the change so that RaiseIfToggled can compare. While access is not
// granted the flag is still saved, but no event is raised, since IsEnabled() stays false both
// times.
void TBBaseTestMode::SetEnabled(bool enabled) {
    const bool wasEnabled = IsEnabled();
    _isEnabledStored = enabled;
    Store();
    RaiseIfToggled(wasEnabled);
}

// Changes access in memory only and saves nothing. It also moves the status away from Pending, so
// the answer to a running request is dropped.
void TBBaseTestMode::SetPermitted(bool permitted) {
    const bool wasEnabled = IsEnabled();
    _permissionStatus = permitted ? PermissionStatus::Allowed : PermissionStatus::Disallowed;
    RaiseIfToggled(wasEnabled);
}

void TBBaseTestMode::GrantAccess() {
    SetPermitted(true);
    EnableControls();
}

void TBBaseTestMode::SetTierType(TBBaseTestModeTierType tierType) {
    _tierType = tierType;
    Store();
}

void TBBaseTestMode::SetForcedRegion(TBBaseTestModeForcedRegion region) {
    _forcedRegion = region;
    Store();
}

// Compares the result, not the parts: granting access with the flag off raises nothing, while
// granting it with the flag on raises true.
void TBBaseTestMode::RaiseIfToggled(bool wasEnabled) {
    if (IsEnabled() != wasEnabled) OnTestModeToggled.Invoke(IsEnabled());
}

void TBBaseTestMode::Controls_OnClickTestModeToggle() {
    Log("Toggled!");
    _isEnabledStored = !_isEnabledStored;
    // Saved before the event, so listeners that read the record already find the new flag.
    Store();
    OnTestModeToggled.Invoke(_isEnabledStored);
}

// Only hides the strip. The stored flag and access stay as they are, so test mode that was on
// stays on.
void TBBaseTestMode::Controls_OnClickTestModeCloseButton() {
    Log("Closing controls.");
    DisableControls();
    OnTestModeHidden.Invoke();
}

// Nothing is changed yet: the tier is stored in the popup's callback. The strip is hidden first,
// so no second choice can be made under the popup.
void TBBaseTestMode::Controls_OnTierSelected(TBBaseTestModeTierType tier) {
    Log(std::string("Selecting Tier ") + ToString(tier) + ".");
    DisableControls();
    // The pick relies on Range leaving out its upper bound: 8 faces give an index from 0 to 7.
    const std::string message = std::string("This app is going to quit now. The next time you open it, Test Mode is going to be set to the ") +
                                ToString(tier) + " tier.\n\n" + QuitFaces[engine::Random::Range(0, static_cast<int>(QuitFaces.size()))];
    TBGenericPopupManager::ShowPopup(TBGenericPopupConfiguration(message, "Oh ok!", HeaderIcons::None, "", true, false),
                                     std::function<void()>([this, tier] { HandleOnSetTierType(tier); }));
}

void TBBaseTestMode::HandleOnSetTierType(TBBaseTestModeTierType tier) {
    _androidHelper.SaveTestModeTierType(ToString(tier));
    _tierType = tier;
    // Production does not keep a forced region: Staging with DE followed by Production ends as
    // Production with None, while switching to Preview keeps DE.
    if (tier == TBBaseTestModeTierType::Production) _forcedRegion = TBBaseTestModeForcedRegion::None;
    // Has to happen before Quit, as the next launch reads the tier from the record.
    Store();
    engine::Application::Quit();
}

void TBBaseTestMode::Controls_OnForcedRegionSelected(TBBaseTestModeForcedRegion region) {
    Log(std::string("Selecting Forced Region: ") + ToString(region));
    DisableControls();
    // A real region needs an environment too, so the popup offers Preview and Staging, and its
    // callback gets true for the first button. Production is not offered with a forced region.
    if (region != TBBaseTestModeForcedRegion::None) {
        const std::string message = std::string("This app is going to quit now. Please select which environment you'd like to use with the region <color=orange>") +
                                    ToString(region) + "</color>. \n\n d=====(￣▽￣*)b";
        TBGenericPopupManager::ShowPopup(
            TBGenericPopupConfiguration(message, "Preview", "Staging", HeaderIcons::None, "", true, false),
            TBGenericPopupManager::CloseCallback([this, region](bool preview) {
                HandleOnSetForcedRegion(preview ? TBBaseTestModeTierType::Preview : TBBaseTestModeTierType::Staging, region);
            }));
        return;
    }
    const std::string message = std::string("This app is going to quit now and your location will be used to determine your region on the next launch in the <color=yellow>") +
                                ToString(_tierType) + "</color> environment. \n\n d=====(￣▽￣*)b";
    // Clearing the region keeps the current tier, so one button is enough.
    TBGenericPopupManager::ShowPopup(TBGenericPopupConfiguration(message, "OK", HeaderIcons::None, "", true, false),
                                     std::function<void()>([this] { HandleOnSetForcedRegion(_tierType, TBBaseTestModeForcedRegion::None); }));
}

// Tier and region are saved together, so the next launch sees a matching pair.
void TBBaseTestMode::HandleOnSetForcedRegion(TBBaseTestModeTierType tier, TBBaseTestModeForcedRegion region) {
    _androidHelper.SaveTestModeTierType(ToString(tier));
    _tierType = tier;
    _forcedRegion = region;
    Store();
    engine::Application::Quit();
}

// The trigger's text is not looked at; its arrival is what counts. If the strip is already shown,
// EnableControls leaves it alone and the event below refreshes its faces.
void TBBaseTestMode::HandleOnExternalTestModeTriggered(const std::string&) {
    _isEnabledStored = true;
    Store();
    EnableControls();
    OnTestModeToggled.Invoke(true);
}

}  // namespace TB::Base
