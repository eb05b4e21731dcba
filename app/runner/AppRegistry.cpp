#include "app/runner/AppRegistry.h"

#include "TBFramework/TBAccount/TBAccount.h"
#include "TBFramework/TBAccount/TBAccountProxy.h"
#include "TBFramework/TBAccount/TBBaseAccountProxy.h"
#include "TBFramework/TBAnalytics/TBAnalytics.h"
#include "TBFramework/TBBase/Connection/TBBaseConnectionManager.h"
#include "TBFramework/TBBase/Modules/ITBBaseModuleProxy.h"
#include "TBFramework/TBBase/TBFrameworkRegistry.h"
#include "TBFramework/TBBase/Utilities/TBBaseReflectionHelper.h"
#include "TBFramework/TBCrossPromotion3/TBCrossPromotion3.h"
#include "TBFramework/TBGameSettings/TBGameSettings.h"
#include "TBFramework/TBHuawei/TBHuaweiProxy.h"
#include "TBFramework/TBMyCenter/TBMyCenter.h"
#include "TBFramework/TBPermissions/TBPermissionHandler.h"
#include "TBFramework/TBPushNotifications/TBPushNotifications.h"
#include "TBFramework/TBReferral2/TBReferral2.h"
#include "TBFramework/TBUpdater/TBUpdaterProxy.h"
#include "TBFramework/TBWeChat/TBWeChat.h"
#include "TBFramework/TBXiaomi/TBXiaomi.h"
#include "TBFramework/diagnostics/TBDiagnosticsProxy.h"
#include "app/data/CharacterDictionary.h"
#include "app/data/CharacterDictionaryHolder.h"
#include "app/data/CharacterSoundPlayer.h"
#include "app/data/LearningTask/EnergyStarTemplates.h"
#include "app/data/LearningTask/LearningTaskTemplates.h"
#include "app/data/LessonConfigsContainer.h"
#include "app/data/RuntimeDataManager.h"
#include "app/data/SaveDataManager.h"
#include "app/data/SyncOnlineDataService.h"
#include "app/data/UserDataService.h"
#include "app/shell/Loader.h"
#include "app/shell/LoaderTemplates.h"
#include "app/shell/Popup/QLPopupTemplates.h"
#include "app/shell/QLLogger.h"
#include "app/shell/SceneName.h"
#include "app/shell/SceneStandIn.h"
#include "app/shell/ShellUtilityTemplates.h"
#include "app/shell/SimpleAnimal/SimpleAnimalController.h"
#include "app/studycenter/LessonStartPointCard.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/RuntimeInitializer.h"
#include "engine/core/SceneManager.h"
#include "engine/core/StaticState.h"
#include "engine/core/Task.h"
#include "engine/diagnostics/Debug.h"

namespace TB::QL {

void AppRegistry::RegisterScenes() {
    // The first scene of every build; it stays empty until the start module fills it.
    engine::SceneManager::Register("TBStarter", [](engine::Scene) {});
    // The loader's way between two scenes.
    engine::SceneManager::Register(Core::Loader::EmptySceneName, [](engine::Scene) {});
    // Until each scene's own controller comes, a stand-in lets the app move between them.
    for (const auto scene : Common::AllSceneNames) {
        engine::SceneManager::Register(Common::ToString(scene),
                                       [name = Common::ToString(scene)](engine::Scene) { Core::SceneStandIn::Build(name); });
    }
}

void AppRegistry::RegisterModuleProxies() {
    using Base::ITBBaseModuleProxy;
    using Base::TBBaseReflectionHelper;
    TBBaseReflectionHelper::Register<ITBBaseModuleProxy, Xiaomi::TBXiaomi>("TBXiaomi");
    TBBaseReflectionHelper::Register<ITBBaseModuleProxy, WeChat::TBWeChat>("TBWeChat");
    TBBaseReflectionHelper::Register<ITBBaseModuleProxy, Updater::TBUpdaterProxy>("TBUpdaterProxy");
    TBBaseReflectionHelper::Register<ITBBaseModuleProxy, Referral2::TBReferral2>("TBReferral2");
    TBBaseReflectionHelper::Register<ITBBaseModuleProxy, PushNotifications::TBPushNotifications>("TBPushNotifications");
    TBBaseReflectionHelper::Register<ITBBaseModuleProxy, Permissions::TBPermissionHandler>("TBPermissionHandler");
    TBBaseReflectionHelper::Register<ITBBaseModuleProxy, MyCenter::TBMyCenter>("TBMyCenter");
    TBBaseReflectionHelper::Register<ITBBaseModuleProxy, Huawei::TBHuaweiProxy>("TBHuaweiProxy");
    TBBaseReflectionHelper::Register<ITBBaseModuleProxy, GameSettings::TBGameSettings>("TBGameSettings");
    TBBaseReflectionHelper::Register<ITBBaseModuleProxy, Diagnostics::TBDiagnosticsProxy>("TBDiagnosticsProxy", AppUnit);
    TBBaseReflectionHelper::Register<ITBBaseModuleProxy, CrossPromotion3::TBCrossPromotion3>("TBCrossPromotion3");
    TBBaseReflectionHelper::Register<ITBBaseModuleProxy, Analytics::TBAnalytics>("TBAnalytics");
    TBBaseReflectionHelper::Register<ITBBaseModuleProxy, Account::TBAccountProxy>("TBAccountProxy");
    TBBaseReflectionHelper::Register<Base::ITBBaseAccountProxy, Account::TBBaseAccountProxy>("TBBaseAccountProxy");
    // The account module is part of this build.
    Account::TBAccount::CreateInstance();
}

void AppRegistry::RegisterPrefabs() {
    Base::TBFrameworkRegistry::RegisterPrefabs();
    Core::LoaderTemplates::Register();
    Common::Popup::QLPopupTemplates::Register();
    Core::ShellUtilityTemplates::Register();
    LearningTask::UI::LearningTaskTemplates::Register();
    LearningTask::EnergyStarTemplates::Register();
    SimpleAnimal::SimpleAnimalController::RegisterTemplates();
    LessonStartPointCard::RegisterTemplates();
    engine::Resources::RegisterPrefab(CharacterSoundPlayer::TemplatePath, &CharacterSoundPlayer::BuildTemplate);
}

namespace {

// Logs what the learning data holds once the dictionary's spread build has finished.
engine::Task<void> AnnounceLearningData() {
    engine::WaitUntil built([] { return CharacterDictionary::IsBuilt(); });
    co_await built;
    const auto& dictionary = CharacterDictionary::Instance();
    engine::Debug::Log("quillora: learning data: " + std::to_string(dictionary.AllCharacters().size()) +
                       " characters and " + std::to_string(dictionary.AllWords().size()) + " words in the dictionary, " +
                       std::to_string(LessonConfigsContainer::GetAllLessonCount()) + " lessons in " +
                       std::to_string(LessonConfigsContainer::GetChapters().size()) + " chapters in the catalogue");
}

// The game manager's services of the learning data, for the process, until the game manager
// owns them.
struct LearningDataServices {
    std::unique_ptr<GameManagement::Service::UserDataService> userData;
    std::unique_ptr<GameManagement::Service::SyncOnlineDataService> sync;
};

LearningDataServices& Services() {
    static LearningDataServices services;
    static const engine::StaticStateReset reset("TB::QL::AppRegistry::Services", [] { services = LearningDataServices{}; });
    return services;
}

void SaveActiveChildData() {
    auto* userData = Services().userData.get();
    if (!userData) return;
    if (userData->SaveRuntimeDataAs(userData->CurrentActiveKidId())) {
        engine::Debug::Log("quillora: learning data saved to " +
                           DataManagement::SaveDataManager::GetDataPath(userData->CurrentActiveKidId()));
    }
}

// Saves the live learning data when the app goes to the background and when it quits, as the
// game manager's services will.
class LearningDataSaver : public engine::Behaviour {
protected:
    void OnApplicationPause(bool paused) override {
        if (paused) SaveActiveChildData();
    }
    void OnApplicationQuit() override { SaveActiveChildData(); }
};

void AnnounceLiveData(const std::string& kidId) {
    using DataManagement::RuntimeDataManager;
    engine::Debug::Log("quillora: learning data of child " + kidId + ": progress lesson " +
                       std::to_string(RuntimeDataManager::ProgressLessonID()) + ", " +
                       std::to_string(RuntimeDataManager::CurrentCharactersData()->GetLearnedList().size()) +
                       " learned characters, " + std::to_string(RuntimeDataManager::LessonReports()->lessonReports.size()) +
                       " reports (" + DataManagement::SaveDataManager::GetDataPath(kidId) + ")");
}

// The launch sync of a logged-in user, as the game manager will run it: once the framework has
// settled its connection state, a full sync of the active child with retries, then the
// other children's progress merged into their save files.
engine::Task<void> RunLaunchSync() {
    engine::WaitUntil settled([] {
        auto* connection = Base::TBBaseConnectionManager::Current();
        return connection && connection->ConnectionState() != Base::TBBaseConnectionState::Pending;
    });
    co_await settled;
    auto& services = Services();
    if (!services.userData || !services.sync || !GameManagement::Service::UserDataService::IsUserLoggedIn()) co_return;
    auto* sync = services.sync.get();
    auto* userData = services.userData.get();
    const int64_t kidId = GameManagement::Service::UserDataService::GetActiveKidId();
    auto download = sync->DownloadDataForKid(kidId, "ReLogIn", true);
    auto result = co_await download;
    if (!result.Success) {
        engine::Debug::LogWarning("quillora: progress sync of child " + std::to_string(kidId) +
                                  " failed; the local progress is kept");
        co_return;
    }
    auto merge = sync->MergeDataByUserChoice(kidId, result.Data);
    co_await merge;
    AnnounceLiveData(userData->CurrentActiveKidId());
    for (int64_t other : GameManagement::Service::UserDataService::GetOtherKidIds()) {
        auto backup = sync->DownloadDataForKid(other, "DownloadOtherKidBackupData", false);
        auto otherResult = co_await backup;
        if (otherResult.Success && otherResult.Data) {
            userData->Save(GameManagement::Service::UserDataService::GetKidIdString(other), *otherResult.Data);
        }
    }
    engine::Debug::Log("quillora: progress sync of child " + std::to_string(kidId) + " done");
}

// Loads the active child's save file into the live data through the user data service (which
// moves the file of installations from before accounts to that child first).
void LoadActiveChildData() {
    auto& services = Services();
    services.userData = std::make_unique<GameManagement::Service::UserDataService>();
    services.sync = std::make_unique<GameManagement::Service::SyncOnlineDataService>();
    services.userData->Load();
    AnnounceLiveData(services.userData->CurrentActiveKidId());
    auto* saver = engine::GameObject::Create("LearningDataSaver");
    engine::DontDestroyOnLoad(saver);
    saver->AddComponent<LearningDataSaver>();
    if (auto* account = Account::TBAccount::Instance(); account && account->AccountManager().IsLoggedIn()) {
        RunLaunchSync();
    }
}

// Until the game manager runs the app's start-up, the first scene starts what it will: the app
// logger (so its waiting messages are decided and the session log is prepared), the dictionary's
// build over frames, the lesson catalogue and the active child's learning data.
void StartLearningData() {
    QLLogger::Initialize();
    // A signed-in developer run shows the app's own lines (the sync's among them).
    if (auto* account = Account::TBAccount::Instance(); account && account->AccountManager().IsLoggedIn()) {
        QLLogger::QASwitchEngineLogger(true);
    }
    CharacterDictionary::Initialize();
    LessonConfigsContainer::Instance();
    LoadActiveChildData();
    AnnounceLearningData();
}

}  // namespace

void AppRegistry::RegisterStartupHooks() {
    Base::TBFrameworkRegistry::RegisterStartupHooks();
    engine::RuntimeInitializer::Register(engine::RuntimeInitializeLoadType::AfterSceneLoad, "QL.StartLearningData",
                                         &StartLearningData);
}

void AppRegistry::RegisterAll() {
    RegisterScenes();
    Base::TBFrameworkRegistry::RegisterImplementations();
    RegisterModuleProxies();
    RegisterPrefabs();
    RegisterStartupHooks();
}

}  // namespace TB::QL
