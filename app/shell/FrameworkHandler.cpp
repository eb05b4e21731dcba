/*
 * Carries the app from the framework's start to normal running, then reacts to its events. The
 * constructor subscribes and launches the modules; the launch event hooks up screen tracking,
 * settings, sound and test mode, and the release callback runs at once or on the first connection
 * update. From then on, setting changes are routed to music, time limits, freeze times and the eye
 * shield, while off-screen reports end in SendFrameworkOffScreenEvent. That method first settles a
 * waiting WeChat callback and then raises the static event. Subscriptions are bound to this
 * object, so the destructor has to undo them.
 */
#include "app/shell/FrameworkHandler.h"

#include "app/shell/QA/QLQAPanel.h"

#include "TBFramework/TBBase/Connection/TBBaseConnectionManager.h"
#include "TBFramework/TBBase/Facades/TBBaseAccountProxyManager.h"
#include "TBFramework/TBBase/Facades/TBGameSettingsProxyManager.h"
#include "TBFramework/TBBase/GenericPopup/TBGenericPopupManager.h"
#include "TBFramework/TBBase/ParentsLock/TBParentsLockManager.h"
#include "TBFramework/TBBase/TBBase.h"
#include "TBFramework/TBCrossPromotion3/TBCrossPromotion3.h"
#include "TBFramework/TBMyCenter/TBMyCenter.h"
#include "TBFramework/TBWeChat/TBWeChat.h"
#include "TBFramework/common/SoundPlayer.h"
#include "TBFramework/starter/TBStarter.h"
#include "TBFramework/testmode/TBBaseTestMode.h"
#include "app/data/QLGameSettings.h"
#include "app/data/RuntimeDataManager.h"
#include "app/shell/AntiBlueRayController.h"
#include "app/shell/GameManager.h"
#include "app/shell/Limits/FreezeTimeConfigs.h"
#include "app/shell/Limits/FreezeTimeManager.h"
#include "app/shell/Limits/TimeLimitManager.h"
#include "app/core/QLLogger.h"
#include "engine/core/GameObject.h"
#include "engine/core/StaticState.h"
#include "engine/core/Transform.h"
#include "tween/TweenSettings.h"

namespace TB::QL::GameManagement::Framework {
namespace {

using Base::TBBaseConnectionState;

// Shared by the whole process rather than by one handler: subscribers to the event need no handler
// instance, while the callback that goes with the flag is a member of the handler that showed the
// popup.
struct HandlerStatics {
    engine::Event<> onFrameworkOffScreen;
    bool isShowWeChatPopUp = false;
};

HandlerStatics& Statics() {
    static HandlerStatics statics;
    static const engine::StaticStateReset reset("TB::QL::GameManagement::Framework::FrameworkHandler",
                                                [] { statics = HandlerStatics{}; });
    return statics;
}

// Reads the stored value instead of taking one from the event, so a change and a reset can share
// it; the store must already hold the new value when the event fires. Only 1 means on, and missing
// settings mean off.
void ApplyEyeShield() {
    auto* settings = DataManagement::RuntimeDataManager::GameSettings();
    const bool on = settings && settings->GetItem(DataManagement::QLGameSettings::AntiBlueRayKey, 0) == 1;
    if (auto* controller = Core::AntiBlueRayController::Instance()) controller->ToggleEyeShieldSwitch(on);
}

}  // namespace

engine::Event<>& FrameworkHandler::OnFrameworkOffScreen() { return Statics().onFrameworkOffScreen; }

FrameworkHandler::FrameworkHandler(std::function<void()> onFrameworkReleaseCallback)
    : _onFrameworkReleaseCallback(std::move(onFrameworkReleaseCallback)) {
    if (Starter2::TBStarter::IsPresent()) Starter2::TBStarter::Release();
    auto* root = Base::TBBase::Instance();
    // Without a framework root nothing is launched, and the release callback stays held until
    // FinalizeFrameworkLaunch is called.
    if (!root) return;
    // Subscribed before the launch call, so the event is not missed if the modules finish
    // launching inside it.
    root->OnUtilitiesAndModulesLaunched.Add(engine::Bind(this, &FrameworkHandler::OnUtilitiesAndModulesLaunched));
    root->LaunchUtilitiesAndModules();
}

// Undoes the subscriptions from both the constructor and the launch step. Each Remove gets a newly
// made Bind, so it relies on two binds of the same object and method comparing equal. If the
// handler goes before the launch has finished, some of these were never added.
FrameworkHandler::~FrameworkHandler() {
    if (auto* root = Base::TBBase::Current()) {
        root->OnUtilitiesAndModulesLaunched.Remove(engine::Bind(this, &FrameworkHandler::OnUtilitiesAndModulesLaunched));
        root->OnIsOnScreen.Remove(engine::Bind(this, &FrameworkHandler::OnIsOnScreen));
    }
    // The flag is already false if the first connection update arrived, since that handler
    // unsubscribes itself.
    if (auto* connection = Base::TBBaseConnectionManager::Current(); connection && _subscribedToConnection) {
        connection->OnConnectionStatusUpdated.Remove(engine::Bind(this, &FrameworkHandler::OnConnectionStatusUpdated));
    }
    DataManagement::QLGameSettings::OnValueChanged.Remove(engine::Bind(this, &FrameworkHandler::HandleOnGameSettingsChanged));
    DataManagement::QLGameSettings::OnValueReset.Remove(engine::Bind(this, &FrameworkHandler::HandleOnGameSettingReset));
    Base::TBGameSettingsProxyManager::Instance().OnSettingChanged.Remove(
        engine::Bind(this, &FrameworkHandler::HandleOnSoundSettingChanged));
    // The test mode object may have gone with the scenes already; it is never made again here.
    if (auto* testMode = _testMode.get())
        testMode->OnTestModeToggled.Remove(engine::Bind(this, &FrameworkHandler::ToggleTestMode));
}

bool FrameworkHandler::IsFrameworkInScreen() {
    return Base::TBBase::IsOnScreen() || Base::TBParentsLockManager::IsActiveAndVisible() ||
           Base::GenericPopup::TBGenericPopupManager::IsShowing();
}

// Pending counts as online, as only Offline is ruled out; with no connection manager the answer is
// false.
bool FrameworkHandler::IsOnline() {
    auto* connection = Base::TBBaseConnectionManager::Current();
    return connection && connection->ConnectionState() != TBBaseConnectionState::Offline;
}

bool FrameworkHandler::IsInStaging() {
    auto* testMode = Base::TBBaseTestMode::Instance();
    return testMode && testMode->TierType() == Base::TBBaseTestModeTierType::Staging;
}

// Runs once per handler, as it removes its own subscription first. The steps are ordered: the
// tween library is set up before test mode configures it, and the connection check, which may run
// the release callback, comes after the settings and test mode are in place.
void FrameworkHandler::OnUtilitiesAndModulesLaunched() {
    GameManager::StartupStep("FrameworkScreenTracking");
    auto* root = Base::TBBase::Current();
    if (root) {
        root->OnUtilitiesAndModulesLaunched.Remove(engine::Bind(this, &FrameworkHandler::OnUtilitiesAndModulesLaunched));
        root->OnIsOnScreen.Add(engine::Bind(this, &FrameworkHandler::OnIsOnScreen));
    }
    GameManager::StartupStep("GameSettingsBridge");
    DataManagement::QLGameSettings::OnValueChanged.Add(engine::Bind(this, &FrameworkHandler::HandleOnGameSettingsChanged));
    DataManagement::QLGameSettings::OnValueReset.Add(engine::Bind(this, &FrameworkHandler::HandleOnGameSettingReset));
    auto& soundSettings = Base::TBGameSettingsProxyManager::Instance();
    soundSettings.OnSettingChanged.Add(engine::Bind(this, &FrameworkHandler::HandleOnSoundSettingChanged));
    // The event reports only later changes, so the current sound-effects state is applied by hand
    // here. The music state is not applied at this point; it depends on a child's data and goes
    // through ApplyStoredMusicSetting.
    HandleOnSoundSettingChanged(Base::TBGameSettingsProxySetting::SFX,
                                soundSettings.GetSettingState(Base::TBGameSettingsProxySetting::SFX));
    GameManager::StartupStep("TweenLibrary");
    tween::Init();
    GameManager::StartupStep("TestMode");
    if (auto* testMode = Base::TBBaseTestMode::Instance()) {
        // Kept so that the destructor can unsubscribe from this same object without asking for an
        // instance again.
        _testMode = testMode;
        testMode->OnTestModeToggled.Add(engine::Bind(this, &FrameworkHandler::ToggleTestMode));
        // Brings the tween settings and the QA panel in line with the present state, since the
        // subscription covers only later toggles.
        ToggleTestMode(testMode->IsEnabled());
    }
    GameManager::StartupStep("ConnectionState");
    auto& connection = Base::TBBaseConnectionManager::Instance();
    // Any settled state will do, Offline included: the app is released without a network, and only
    // Pending makes it wait.
    if (connection.ConnectionState() != TBBaseConnectionState::Pending) {
        FinalizeFrameworkLaunch();
    } else {
        _subscribedToConnection = true;
        connection.OnConnectionStatusUpdated.Add(engine::Bind(this, &FrameworkHandler::OnConnectionStatusUpdated));
    }
    // When the connection state was already known, the release callback has run by now, so it
    // cannot count on the account object being in place.
    GameManager::StartupStep("AccountObjectPlacement");
    // Out of every scene camera's view: the account screens draw through a camera of their own.
    Base::TBBaseAccountProxyManager::Instance().SetModuleObjectPosition(AccountObjectPosition);
}

// The first update ends the wait whatever state it carries. The flag is cleared and the
// subscription removed before the callback runs, so a further update cannot release the app again.
void FrameworkHandler::OnConnectionStatusUpdated(Base::TBBaseConnectionState) {
    if (!_subscribedToConnection) return;
    _subscribedToConnection = false;
    if (auto* connection = Base::TBBaseConnectionManager::Current()) {
        connection->OnConnectionStatusUpdated.Remove(engine::Bind(this, &FrameworkHandler::OnConnectionStatusUpdated));
    }
    FinalizeFrameworkLaunch();
}

void FrameworkHandler::FinalizeFrameworkLaunch() {
    // The callback is moved out and the member emptied before the call, so a nested or later call
    // finds nothing to run. The explicit nullptr is needed because a moved-from std::function is
    // not guaranteed to be empty.
    auto callback = std::move(_onFrameworkReleaseCallback);
    _onFrameworkReleaseCallback = nullptr;
    if (callback) callback();
}

// Both directions set all three features, so switching off also restores safe mode and the default
// log level. It serves the launch step as well as the toggle event.
void FrameworkHandler::ToggleTestMode(bool on) {
    // Under test, a tween that outlives its target is reported rather than ended quietly, and
    // the library says what it does.
    tween::SetSafeMode(!on);
    QA::QLQAPanel::ToggleQAPanel(on);
    tween::SetLogBehaviour(on ? tween::LogBehaviour::Verbose : tween::LogBehaviour::Default);
    QLLogger::Log("FrameworkHandler", std::string("test mode ") + (on ? "on" : "off"), QLLogger::Type::Log);
}

// One module leaving is not enough: if the parental gate is still visible when a module closes,
// nothing is sent. The module key plays no part.
void FrameworkHandler::OnIsOnScreen(std::string, bool on) {
    if (!on && !IsFrameworkInScreen()) SendFrameworkOffScreenEvent();
}

// The same rule for a generic popup, for callers that learn of its closing themselves.
void FrameworkHandler::DoOnGenericPopupOnScreenLogic(bool on) {
    if (!on && !IsFrameworkInScreen()) SendFrameworkOffScreenEvent();
}

void FrameworkHandler::SendFrameworkOffScreenEvent() {
    auto& statics = Statics();
    if (statics.isShowWeChatPopUp) {
        // The callback is taken out and the flag cleared before it runs, so it may call
        // ShowWeChatPopup again; with the flag still set, that call would return at once. The
        // static event follows, so its subscribers hear of the change after the callback has
        // finished.
        auto callback = std::move(_wechatPopupCallback);
        _wechatPopupCallback = nullptr;
        statics.isShowWeChatPopUp = false;
        if (callback) callback();
    }
    statics.onFrameworkOffScreen.Invoke();
}

void FrameworkHandler::ShowWeChatPopup(std::function<void()> callback) {
    auto& statics = Statics();
    // A callback passed while a popup is showing is dropped, not queued, and the earlier one stays
    // in place.
    if (statics.isShowWeChatPopUp) return;
    // The WeChat module answers whether its follow popup came on screen.
    auto* weChat = WeChat::TBWeChat::Instance();
    // A missing module counts as a popup that did not show, so the callback still runs.
    const bool shown = weChat && weChat->AnimateInWeChatPopup();
    statics.isShowWeChatPopUp = shown;
    if (shown) {
        _wechatPopupCallback = std::move(callback);
    } else if (callback) {
        callback();
    }
}

void FrameworkHandler::ToggleLayout(bool show, bool withTween) {
    using CrossPromotion3::TBCrossPromotion3;
    using MyCenter::TBMyCenter;
    if (show) {
        withTween ? TBCrossPromotion3::AnimateIn() : TBCrossPromotion3::AnimateInInstantly();
        withTween ? TBMyCenter::ShowMyCenter() : TBMyCenter::ShowMyCenterInstantly();
    } else {
        withTween ? TBCrossPromotion3::AnimateOut() : TBCrossPromotion3::AnimateOutInstantly();
        withTween ? TBMyCenter::HideMyCenter() : TBMyCenter::HideMyCenterInstantly();
    }
}

// Chooses the feature by key; a key not listed here is ignored.
void FrameworkHandler::HandleOnGameSettingsChanged(std::string key, int value) {
    using Settings = DataManagement::QLGameSettings;
    if (key == Settings::BGMKey) {
        // Uses the value sent with the event, where ApplyStoredMusicSetting reads the stored one;
        // both end in the same check against the device's switch.
        ApplyMusicMute(value == 1);
    } else if (key == Settings::LearningTimeLimitKey) {
        // The stored number is cast straight to the enum, so the setting's values must keep
        // matching those of TimeLimitManager::Type. The count is then reset, so time gathered
        // under the old limit is not carried over.
        Core::TimeLimitManager::SetState(static_cast<Core::TimeLimitManager::Type>(value));
        Core::TimeLimitManager::ResetTimeCount();
    } else if (key == Settings::NoonFreezeTimeEnableKey || key == Settings::NoonFreezeTimeBeginKey ||
               key == Settings::NoonFreezeTimeEndKey) {
        // Any of the three noon keys refreshes the noon period as a whole. The configs are
        // refreshed before the manager reloads, so that it does not pick up the old times.
        Core::FreezeTimeConfigs::Instance().Refresh(Core::FreezeTimeType::Noon);
        Core::FreezeTimeManager::ReloadConfigs();
    } else if (key == Settings::NightFreezeTimeEnableKey || key == Settings::NightFreezeTimeBeginKey ||
               key == Settings::NightFreezeTimeEndKey) {
        // The night period follows the same order, leaving the noon configs as they are.
        Core::FreezeTimeConfigs::Instance().Refresh(Core::FreezeTimeType::Night);
        Core::FreezeTimeManager::ReloadConfigs();
    } else if (key == "QL_AntiBlueRayEnable") {
        ApplyEyeShield();
    }
}

void FrameworkHandler::ApplyStoredMusicSetting() {
    auto* settings = DataManagement::RuntimeDataManager::GameSettings();
    // Music defaults to on, both when there are no settings and through the fallback value 1; the
    // eye shield defaults to off.
    ApplyMusicMute(!settings || settings->GetItem(DataManagement::QLGameSettings::BGMKey, 1) == 1);
}

void FrameworkHandler::ApplyMusicMute(bool childsMusicOn) {
    // Music plays only while both the child's setting and the device's music switch allow it.
    const bool deviceMusicOn = Base::TBGameSettingsProxyManager::Instance().GetSettingState(Base::TBGameSettingsProxySetting::Music);
    // The argument means muted, hence the negation: a child's setting of on with the device's
    // switch off gives !(true && false), which is true, and the music is silent.
    TBCommon::SoundPlayer::ToggleMusicMute(!(childsMusicOn && deviceMusicOn));
}

void FrameworkHandler::HandleOnSoundSettingChanged(Base::TBGameSettingsProxySetting setting, bool on) {
    if (setting == Base::TBGameSettingsProxySetting::SFX) {
        TBCommon::SoundPlayer::ToggleSoundsMute(!on);
    } else {
        // Each setting other than SFX lands here. The value passed in is not used, because
        // ApplyMusicMute reads the device's music switch again and joins it with the child's
        // stored setting.
        ApplyStoredMusicSetting();
    }
}

void FrameworkHandler::HandleOnGameSettingReset(std::string key, int) {
    // Only the eye shield reacts to a reset here. The value sent is ignored, as ApplyEyeShield
    // reads the store.
    if (key == "QL_AntiBlueRayEnable") ApplyEyeShield();
}

}  // namespace TB::QL::GameManagement::Framework
