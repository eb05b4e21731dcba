#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "TBFramework/TBAccount/Core/TBAccountEventMessenger.h"
#include "TBFramework/TBAccount/Core/TBAccountOpenConfig.h"
#include "TBFramework/TBAccount/TBAccountGameDataManager.h"
#include "TBFramework/TBAccount/TBAccountLoginTypes.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
}

namespace TB::Account::Core {
class TBAccountManager;
namespace Data {
class TBAccountDataManager;
}
namespace Flow {
class TBAccountFlowManager;
class TBAccountNonSkippableFlowManager;
}  // namespace Flow
}  // namespace TB::Account::Core

namespace TB::Account::UI {
class TBAccountUIManager;
}

namespace TB::Account::ThirdParty {
class TBAccountThirdPartyAccountServicesManager;
}

namespace TB::Account {

class TBAccountBindingManager;

// The account module: the account service's login, the
// account's children and the active one, game-data and file transfer through the account backend,
// and the module's managers. It turns the account
// manager's news into its own events and the account proxy's, in a fixed order: on a login the
// active kid, fresh user data (refresh complete, then initial data), the login state, then
// OnAccountLogIn (or OnAccountRegistered); on a logout the login state, then OnAccountLogOut.
// Everyone outside the module asks the account proxy whether a user is logged in. Reached
// through the static instance, which is null until the build creates the module. Main thread only.
class TBAccount {
public:
    static constexpr const char* ClassName = "TBAccount";
    static constexpr const char* AccountObjectName = "TBAccount";

    // Null while the module is not part of the run.
    static TBAccount* Instance();
    // The module exists and has been initialised.
    static bool IsInitialized();
    // Creates the module once; later calls answer the one there is.
    static TBAccount& CreateInstance();
    // The module's texts are loaded, its UI manager made and its first flow launched (a frame or
    // more after Initialize): OnAccountModuleInitialized has been raised.
    static bool IsUIReady();
    // True when the module exists and its screens are showing (never, until the screens exist).
    static bool IsOnScreen();
    // Whether the phone-login SDK is in use: the module is enabled, there is an SDK client id,
    // and the channel is not one without the SDK (Google, Amazon). Asked anew each time.
    static bool IsUdcEnabled();
    // The phone-login SDK's client id: the manifest's in a multi-platform build, else the build's own.
    static std::string UdcClientId();

    // The module's scene object, on which its screens are built: a hidden root named
    // AccountObjectName and kept across scene loads, made on first use (again after a reset
    // of the world).
    engine::GameObject* gameObject();

    engine::Event<> OnAccountRegistered;
    engine::Event<> OnAccountLogOut;
    engine::Event<> OnAccountModuleInitialized;
    engine::Event<> OnAccountLogIn;
    engine::Event<int64_t> OnActiveKidChanged;
    // The first time the module's start screens leave the screen; never again in the run.
    engine::Event<> OnInitialModuleIsOutOffScreen;

    // Once: the account manager restores the stored login, then the binding, the outside services,
    // the configuration and the web login start; once the module's texts are loaded the UI
    // manager is made, the first flow launched and OnAccountModuleInitialized raised.
    void Initialize();
    // The account-suspended notice is on screen.
    bool IsAccountSuspendedPopupVisible() const { return _isAccountSuspendedPopupVisible; }

    // Who is logged in, from the account service's login.
    bool IsUserLoggedIn();
    TBAccountData::LoginTypes GetAccountType();
    // Empty while nobody is logged in.
    std::string GetAccountToken();
    std::string GetAccountUserId();
    // User data arrived since start or since the last logout.
    bool HasInitialUserData();
    // 0 while nobody is signed in.
    int64_t ActiveKidId();
    std::vector<int64_t> GetAllKidIDs();
    // The account service's login (requests, the stored user record).
    Core::TBAccountManager* UserAccountManager() { return _userAccountManager.get(); }
    // The account configuration from the backend configuration.
    Core::Data::TBAccountDataManager* DataManager() { return _dataManager.get(); }
    // The module's internal hub between its flows, steps and managers.
    Core::TBAccountEventMessenger& EventManager() { return _eventManager; }
    // The social-account binding of the logged-in account.
    TBAccountBindingManager& BindingManager();
    // The outside account services (Huawei, Xiaomi); null before Initialize.
    ThirdParty::TBAccountThirdPartyAccountServicesManager* ThirdPartyAccountServicesManagerManager() {
        return _thirdPartyAccountServicesManager.get();
    }
    // The account screens' factory, made once the module's texts are loaded; null before.
    UI::TBAccountUIManager* UIManager() const;
    // Null before Initialize.
    Core::Flow::TBAccountFlowManager* FlowManager() { return _flowManager.get(); }
    Core::Flow::TBAccountNonSkippableFlowManager* NonSkippableFlowManager() { return _nonSkippableFlowManager.get(); }

    TBAccount();
    ~TBAccount();
    TBAccount(const TBAccount&) = delete;
    TBAccount& operator=(const TBAccount&) = delete;

    void AddOpenConfig(const std::string& accessPoint, const std::optional<TBAccountOpenConfig>& config);
    // Asks the current flow to bring up the account screens for the access point: a configuration
    // registered for it wins over the flags. Only the landing step hears the request, while it
    // runs; otherwise it is dropped.
    void OpenAccountModule(const std::string& accessPoint, bool showParentsLock, bool forceSkipProfile,
                           bool forceSkipWelcomePageChina, bool forceSkipWelcomePageGlobal, bool showFastLogin,
                           bool showOneClickLoginMicro);
    const std::map<std::string, TBAccountOpenConfig>& OpenConfigs() const { return _openConfigs; }

    // The account's game data of one child. Refused at once, (false, ""), without a token or
    // for a negative child id; the completion always arrives on the main thread.
    void UploadGameData(int64_t childId, const std::string& data, TBAccountGameDataManager::CompletionCallback onDone,
                        TBAccountGameDataManager::RestartCallback onRestart = {});
    void DownloadGameData(int64_t childId, const std::string& data, TBAccountGameDataManager::CompletionCallback onDone,
                          TBAccountGameDataManager::RestartCallback onRestart = {});
    void UploadFile(const std::string& category, const std::vector<uint8_t>& fileBytes, const std::string& fileName,
                    const std::string& extraData, TBAccountGameDataManager::CompletionCallback onDone);

    // False (logged) for a child that is not the account's.
    bool SetActiveKid(int64_t kidId);
    // Ends the login; the news leaves as after any logout. Nothing while nobody is signed in.
    void LogOut();

private:
    void HandleOnInitialAccountModuleIsOutOffScreen();
    void HandleOnModuleTextsLoaded();
    void HandleOnAccountIsSuspended();
    void HandleOnActiveKidChanged(int64_t kidId);
    void HandleOnAccountDataRefreshSucceeded(bool isInitialUserData);
    void HandleOnAccountDataRefreshFailed(int code);
    void HandleOnLoginComplete();
    void HandleOnRegistrationComplete();
    void HandleOnLogOut();
    void HandleOnScreen(bool isOnScreen);
    void HandleOnConnectedOnline();

    bool _isInitialized = false;
    bool _isOnScreen = false;
    bool _isUIReady = false;
    bool _isAccountSuspendedPopupVisible = false;
    std::unique_ptr<Core::Flow::TBAccountFlowManager> _flowManager;
    std::unique_ptr<Core::Flow::TBAccountNonSkippableFlowManager> _nonSkippableFlowManager;

    Core::TBAccountEventMessenger _eventManager;
    bool _initialModuleWentOffScreen = false;
    std::unique_ptr<Core::TBAccountManager> _userAccountManager;
    std::unique_ptr<Core::Data::TBAccountDataManager> _dataManager;
    std::unique_ptr<ThirdParty::TBAccountThirdPartyAccountServicesManager> _thirdPartyAccountServicesManager;
    std::map<std::string, TBAccountOpenConfig> _openConfigs;
    engine::Ref<engine::GameObject> _gameObject;
    engine::Ref<UI::TBAccountUIManager> _uiManager;
};

}  // namespace TB::Account
