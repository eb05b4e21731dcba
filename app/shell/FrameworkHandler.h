#pragma once

#include <functional>
#include <string>

#include "TBFramework/TBBase/Connection/TBBaseConnectionState.h"
#include "TBFramework/TBBase/Facades/TBGameSettingsProxySetting.h"
#include "app/core/IInputBlocker.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

namespace TB::Base {
class TBBaseTestMode;
}

namespace TB::QL::GameManagement::Framework {

// The app's bridge to the framework after launch: releases the start module, launches the
// framework's modules and calls the release callback once every module has launched and the
// connection state is known; forwards game-setting changes to the framework-side features and
// reports when framework UI has left the screen. Main thread only.
class FrameworkHandler : public Core::IInputBlocker {
public:
    // Where the account module's scene object is put once the modules have launched.
    static constexpr engine::Vector3 AccountObjectPosition{1000.0f, 0.0f, 0.0f};

    static engine::Event<>& OnFrameworkOffScreen();

    explicit FrameworkHandler(std::function<void()> onFrameworkReleaseCallback);
    ~FrameworkHandler() override;

    bool BlockTap() const override { return true; }
    bool BlockSwap() const override { return true; }

    // A framework module, the parental gate or a framework generic popup is on screen.
    static bool IsFrameworkInScreen();
    // The connection state is not Offline.
    static bool IsOnline();
    static bool IsInStaging();

    // Shows or hides the framework's layout over the app's screens: the cross-promotion panel
    // and the parents' center's open button, animated or at once.
    void ToggleLayout(bool show, bool withTween);
    // Shows the WeChat module's popup; the callback runs once the framework UI has left the
    // screen, or at once when the popup cannot show. Ignored while one is showing.
    void ShowWeChatPopup(std::function<void()> callback);
    void SendFrameworkOffScreenEvent();
    // Calls the release callback once, if still pending.
    void FinalizeFrameworkLaunch();
    void DoOnGenericPopupOnScreenLogic(bool on);
    // The live child's stored music switch, applied when a child's data becomes the live data
    // (at start and on a change of child); later changes come through the settings bridge.
    // Music plays only while the device's music switch of the game settings is on too.
    static void ApplyStoredMusicSetting();
    static void ApplyMusicMute(bool childsMusicOn);

private:
    void OnUtilitiesAndModulesLaunched();
    void OnConnectionStatusUpdated(Base::TBBaseConnectionState state);
    void OnIsOnScreen(std::string moduleKey, bool on);
    void ToggleTestMode(bool on);
    void HandleOnGameSettingsChanged(std::string key, int value);
    void HandleOnGameSettingReset(std::string key, int value);
    // The device's sound-effects switch (the game-settings module, through the framework's
    // facade) mutes or unmutes the app's sound-effect players.
    void HandleOnSoundSettingChanged(Base::TBGameSettingsProxySetting setting, bool on);

    std::function<void()> _onFrameworkReleaseCallback;
    std::function<void()> _wechatPopupCallback;
    bool _subscribedToConnection = false;
    engine::Ref<Base::TBBaseTestMode> _testMode;
};

}  // namespace TB::QL::GameManagement::Framework
