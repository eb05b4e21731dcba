#include "app/runner/AppRegistry.h"

#include "TBFramework/TBAccount/TBAccountProxy.h"
#include "TBFramework/TBAnalytics/TBAnalytics.h"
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
#include "app/data/LessonConfigsContainer.h"
#include "app/data/RuntimeDataManager.h"
#include "app/data/SaveDataManager.h"
#include "app/data/UserDataConverter.h"
#include "app/shell/QLLogger.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/RuntimeInitializer.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Task.h"
#include "engine/diagnostics/Debug.h"

namespace TB::QL {

void AppRegistry::RegisterScenes() {
    // The first scene of every build; it stays empty until the start module fills it.
    engine::SceneManager::Register("TBStarter", [](engine::Scene) {});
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
}

void AppRegistry::RegisterPrefabs() {
    Base::TBFrameworkRegistry::RegisterPrefabs();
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

// The child whose data is live until the user data service knows the account's active child.
constexpr const char* OfflineKidId = "0";

void SaveActiveChildData() {
    auto save = GameManagement::Service::UserDataConverter().CreateDataFromRuntimeData(OfflineKidId);
    if (save && DataManagement::SaveDataManager::Save(*save)) {
        engine::Debug::Log("quillora: learning data saved to " + DataManagement::SaveDataManager::GetDataPath(OfflineKidId));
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

// Loads the active child's save file into the live data, moving the file of installations from
// before accounts to that child first.
void LoadActiveChildData() {
    using namespace DataManagement;
    SaveDataManager::TryChangeSaveData("", OfflineKidId);
    std::optional<SaveData> data;
    if (!SaveDataManager::Load(OfflineKidId, data)) data.emplace();
    data->MergeWithDefaultData();
    GameManagement::Service::UserDataConverter().ApplyDataToRuntimeData(*data);
    engine::Debug::Log("quillora: learning data of child " + std::string(OfflineKidId) + ": progress lesson " +
                       std::to_string(RuntimeDataManager::ProgressLessonID()) + ", " +
                       std::to_string(RuntimeDataManager::CurrentCharactersData()->GetLearnedList().size()) +
                       " learned characters, " + std::to_string(RuntimeDataManager::LessonReports()->lessonReports.size()) +
                       " reports (" + SaveDataManager::GetDataPath(OfflineKidId) + ")");
    auto* saver = engine::GameObject::Create("LearningDataSaver");
    engine::DontDestroyOnLoad(saver);
    saver->AddComponent<LearningDataSaver>();
}

// Until the game manager runs the app's start-up, the first scene starts what it will: the app
// logger (so its waiting messages are decided and the session log is prepared), the dictionary's
// build over frames, the lesson catalogue and the active child's learning data.
void StartLearningData() {
    QLLogger::Initialize();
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
