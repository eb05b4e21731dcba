/*
 * Wires the app into the engine and the framework, then reports in the log how start-up goes.
 * RegisterAll runs the registering methods in a fixed order, and scenes and templates are handed
 * over as functions for the engine to call, not built on the spot. RegisterStartupHooks leaves
 * StartLearningData to run after the scene load, and that subscribes the announcers to the game
 * manager's and the start scene's events. The announcers read the runtime data, the custom game
 * data and the event results, and write "quillora:" lines. The one thing they remember is whether
 * the launch has been announced.
 */
#include "app/runner/AppRegistry.h"

#include "TBFramework/TBAccount/TBAccount.h"
#include "TBFramework/TBAccount/TBAccountProxy.h"
#include "TBFramework/TBAccount/TBBaseAccountProxy.h"
#include "TBFramework/TBAnalytics/TBAnalytics.h"
#include "TBFramework/TBBase/Modules/ITBBaseModuleProxy.h"
#include "TBFramework/TBBase/TBFrameworkRegistry.h"
#include "TBFramework/TBBase/Utilities/TBBaseReflectionHelper.h"
#include "TBFramework/TBCrossPromotion3/TBCrossPromotion3.h"
#include "TBFramework/TBGameSettings/TBGameSettings.h"
#include "TBFramework/TBGameSettings/TBGameSettingsProxy.h"
#include "TBFramework/TBHuawei/TBBaseHuaweiProxy.h"
#include "TBFramework/TBHuawei/TBHuaweiProxy.h"
#include "TBFramework/TBMyCenter/TBMyCenter.h"
#include "TBFramework/TBPermissions/TBPermissionHandler.h"
#include "TBFramework/TBPushNotifications/TBPushNotifications.h"
#include "TBFramework/TBReferral2/TBReferral2.h"
#include "TBFramework/TBUpdater/TBUpdaterProxy.h"
#include "TBFramework/TBWeChat/TBBaseWeChatProxy.h"
#include "TBFramework/TBWeChat/TBWeChat.h"
#include "TBFramework/TBXiaomi/TBBaseXiaomiProxy.h"
#include "TBFramework/TBXiaomi/TBXiaomi.h"
#include "TBFramework/diagnostics/TBDiagnosticsProxy.h"
#include "app/data/CharacterDictionary.h"
#include "app/data/CharacterDictionaryHolder.h"
#include "app/activities/ActivitiesRegistry.h"
#include "app/activities/CharacterRenderUtility.h"
#include "app/activities/MusicPlayer.h"
#include "app/lesson/Lesson.h"
#include "app/lesson/LessonMascotConsoleCommands.h"
#include "app/lesson/LessonSkipConsoleCommands.h"
#include "app/minigames/MiniGameConsoleCommands.h"
#include "app/lesson/LessonRegistry.h"
#include "app/lesson/LessonServicesConsoleCommands.h"
#include "app/media/QLVideoScreen.h"
#include "app/media/SpeechConsoleCommands.h"
#include "app/lesson/LessonTester.h"
#include "app/data/CharacterSoundPlayer.h"
#include "app/runner/TestUserSignIn.h"
#include "app/shell/LearningTask/EnergyStarTemplates.h"
#include "app/shell/LearningTask/LearningTaskConsoleCommands.h"
#include "app/shell/LearningTask/LearningTaskTemplates.h"
#include "app/data/LessonConfigsContainer.h"
#include "app/data/RuntimeDataManager.h"
#include "app/data/SaveDataManager.h"
#include "TBFramework/starter/TBStarter.h"
#include "TBFramework/starter/TBStarterProxy.h"
#include "app/shell/Buttons/UIBackButton.h"
#include "app/shell/DownloadContents/RemoteContentConsoleCommands.h"
#include "app/shell/DownloadContents/RemoteContentCustomUIManager.h"
#include "app/shell/GameManager.h"
#include "app/shell/QLAccountWelcomeUI.h"
#include "app/shell/StartScene/StartScene.h"
#include "app/shell/StartScene/StartSceneAnimationHelper.h"
#include "app/data/UserDataService.h"
#include "app/shell/Limits/LimitsConsoleCommands.h"
#include "app/qa/QuilloraCommandsLoader.h"
#include "app/qa/LessonTestController.h"
#include "app/qa/AutoTest/QAToolsRegistry.h"
#include "app/qa/Demo/DemoScenes.h"
#include "app/shell/QA/QLQAPanel.h"
#include "app/shell/ShellLinks.h"
#include "app/shell/QA/QLQAPanelActions.h"
#include "app/shell/Limits/LimitsTemplates.h"
#include "app/shell/Loader.h"
#include "app/shell/QLABTest.h"
#include "app/shell/QLABTestWithBucket.h"
#include "app/shell/QLCustomGameDataManager.h"
#include "app/shell/LoaderTemplates.h"
#include "app/shell/Popup/AppPopupConsoleCommands.h"
#include "app/shell/Popup/QLPopupTemplates.h"
#include "app/shell/QLDeepLinker.h"
#include "app/core/QLLogger.h"
#include "app/core/SceneName.h"
#include "app/shell/SceneStandIn.h"
#include "app/shell/ShellUtilityTemplates.h"
#include "app/shell/SimpleAnimal/SimpleAnimalController.h"
#include "app/shell/UserGuide/UserGuideConsoleCommands.h"
#include "app/shell/UserGuide/UserGuideTemplates.h"
#include "app/studycenter/QLMyCenterMarketingPopup.h"
#include "app/studycenter/StudyCenterRegistry.h"
#include "app/cards/CardsRegistry.h"
#include "app/hub/CharacterLibrary/CharacterLibraryRegistry.h"
#include "app/hub/HubRegistry.h"
#include "app/hub/LearningReport/StudyAchievementPopup.h"
#include "app/hub/MainHubScene.h"
#include "app/hub/NuboFeeding/NuboFeeding.h"
#include "app/minigames/MiniGameScene.h"
#include "app/media/MediaRegistry.h"
#include "app/minigames/MiniGamesRegistry.h"
#include "app/shell/ShellRegistry.h"
#include "engine/core/Runtime.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/RuntimeInitializer.h"
#include "engine/core/Time.h"
#include "engine/text/Format.h"
#include "engine/core/SceneManager.h"
#include "engine/core/StaticState.h"
#include "engine/core/Task.h"
#include "engine/diagnostics/Debug.h"
#include "engine/serialization/EngineTypes.h"

namespace TB::QL {

// Each scene name is handled twice here: once with the function that builds it, and once as an
// entry in the build order, so a new scene needs both. The loader's empty scene is the exception,
// registered by name but not listed in the order.
void AppRegistry::RegisterScenes() {
    // The build order: the start module's scene, then the app's first scene, then the rest.
    std::vector<std::string> buildOrder{Starter2::TBStarter::SceneName, StartScene::StartScene::SceneName};
    engine::SceneManager::Register(Starter2::TBStarter::SceneName, &Starter2::TBStarter::BuildScene);
    // The lambda drops the scene argument, because the start scene's builder takes none; the start
    // module's builder matches the expected signature and is passed directly.
    engine::SceneManager::Register(StartScene::StartScene::SceneName, [](engine::Scene) { StartScene::StartScene::BuildScene(); });
    // The loader's way between two scenes.
    engine::SceneManager::Register(Core::Loader::EmptySceneName, [](engine::Scene) {});
    // The lesson, the main hub and the feeding scene have their own controllers; until each
    // other scene's comes, a stand-in lets the app move between them.
    for (const auto scene : Common::AllSceneNames) {
        if (scene == Common::SceneName::StartScene) continue;
        if (scene == Common::SceneName::Lesson) {
            engine::SceneManager::Register(Common::ToString(scene), [](engine::Scene) {
                Lesson::Lesson::BuildScene();
                // Placed after the scene's own objects are built. Among the builders in this
                // method only the lesson and the main hub do this, so a new scene that needs the
                // commands loader must place it in its own branch.
                QA::QuilloraCommandsLoader::PlaceInScene();
            });
        } else if (scene == Common::SceneName::MainHub) {
            engine::SceneManager::Register(Common::ToString(scene), [](engine::Scene) {
                MainHub::MainHubScene::Build();
                QA::QuilloraCommandsLoader::PlaceInScene();
            });
        } else if (scene == Common::SceneName::MiniGame) {
            engine::SceneManager::Register(Common::ToString(scene), [](engine::Scene) { Minigame::MiniGameScene::Build(); });
        } else if (scene == Common::SceneName::NuboFeeding) {
            engine::SceneManager::Register(Common::ToString(scene), [](engine::Scene) { NuboFeeding::NuboFeeding::Build(); });
        } else {
            // Names without a branch of their own land here, so a name added to AllSceneNames can
            // be loaded before it has a controller. The name is captured by value because the
            // builder runs long after this turn of the loop has ended.
            engine::SceneManager::Register(Common::ToString(scene),
                                           [name = Common::ToString(scene)](engine::Scene) { Core::SceneStandIn::Build(name); });
        }
        // Runs for every branch, so the rest of the order follows AllSceneNames. If that list
        // began with StartScene, MainHub, Lesson, the build order would be the start module's
        // scene, StartScene, MainHub, Lesson.
        buildOrder.emplace_back(Common::ToString(scene));
    }
    engine::SceneManager::SetBuildOrder(std::move(buildOrder));
}

// Each call ties an interface and a text name to the class that implements it. The name is plain
// text that the compiler does not compare with the class, so renaming a class leaves its
// registered name unchanged. The calls stand in the module registry order, which a new module has
// to fit into. The method also creates the account instance at its end, so it does more than fill
// tables.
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
    // Registered under the popup's base class instead of ITBBaseModuleProxy, so it is not one of
    // the module proxies although it stands among them. AppUnit marks the implementation as
    // belonging to the app's own code unit.
    TBBaseReflectionHelper::Register<MyCenter::MarketingPopup::TBMyCenterMarketingPopup, StudyCenter::QLMyCenterMarketingPopup>(
        "QLMyCenterMarketingPopup", AppUnit);
    TBBaseReflectionHelper::Register<ITBBaseModuleProxy, Huawei::TBHuaweiProxy>("TBHuaweiProxy");
    TBBaseReflectionHelper::Register<ITBBaseModuleProxy, GameSettings::TBGameSettings>("TBGameSettings");
    // Passes AppUnit although the class is included from the framework's tree; the calls without a
    // second argument leave the code unit to the helper.
    TBBaseReflectionHelper::Register<ITBBaseModuleProxy, Diagnostics::TBDiagnosticsProxy>("TBDiagnosticsProxy", AppUnit);
    TBBaseReflectionHelper::Register<ITBBaseModuleProxy, CrossPromotion3::TBCrossPromotion3>("TBCrossPromotion3");
    TBBaseReflectionHelper::Register<ITBBaseModuleProxy, Analytics::TBAnalytics>("TBAnalytics");
    TBBaseReflectionHelper::Register<ITBBaseModuleProxy, Account::TBAccountProxy>("TBAccountProxy");
    // From here on the interfaces are the narrower ones through which the framework reaches a
    // single service. Several services therefore appear twice under similar names, such as
    // TBAccountProxy above and TBBaseAccountProxy here. These are separate entries under different
    // interfaces, and neither replaces the other.
    TBBaseReflectionHelper::Register<Base::ITBBaseAccountProxy, Account::TBBaseAccountProxy>("TBBaseAccountProxy");
    TBBaseReflectionHelper::Register<Base::ITBBaseHuaweiProxy, Huawei::TBBaseHuaweiProxy>("TBBaseHuaweiProxy");
    TBBaseReflectionHelper::Register<Base::ITBBaseXiaomiProxy, Xiaomi::TBBaseXiaomiProxy>("TBBaseXiaomiProxy");
    TBBaseReflectionHelper::Register<Base::ITBBaseWeChatProxy, WeChat::TBBaseWeChatProxy>("TBBaseWeChatProxy");
    TBBaseReflectionHelper::Register<Base::ITBBasePushNotificationsProxy, PushNotifications::TBBasePushNotificationsProxy>(
        "TBBasePushNotificationsProxy");
    TBBaseReflectionHelper::Register<Base::IStarterProxy, Starter2::Core::TBStarterProxy>("TBStarterProxy");
    TBBaseReflectionHelper::Register<Base::ITBGameSettingsProxy, GameSettings::TBGameSettingsProxy>("TBGameSettingsProxy");
    TBBaseReflectionHelper::Register<TB::Common::RemoteContent::ITBRemoteContentUI,
                                     Core::DownloadContents::RemoteContentCustomUIManager>("RemoteContentCustomUIManager", AppUnit);
    // The account module is part of this build.
    Account::TBAccount::CreateInstance();
}

void AppRegistry::RegisterPrefabs() {
    Base::TBFrameworkRegistry::RegisterPrefabs();
    Core::LoaderTemplates::Register();
    Common::Popup::QLPopupTemplates::Register();
    Core::DownloadContents::RemoteContentCustomUIManager::RegisterTemplate();
    Core::ShellUtilityTemplates::Register();
    TB::Account::Example::QLAccountWelcomeUI::RegisterTemplate();
    Core::LimitsTemplates::Register();
    Core::UserGuide::UserGuideTemplates::Register();
    LearningReport::StudyAchievementPopup::RegisterTemplate();
    LearningTask::UI::LearningTaskTemplates::Register();
    LearningTask::EnergyStarTemplates::Register();
    SimpleAnimal::SimpleAnimalController::RegisterTemplates();
    StudyCenterRegistry::RegisterPrefabs();
    CharacterLibrary::CharacterLibraryRegistry::RegisterPrefabs();
    // These two classes offer a path and a builder instead of a registering method of their own,
    // so the pair is joined here. The builder is passed uncalled, and no sound or music object is
    // made by registering it.
    engine::Resources::RegisterPrefab(CharacterSoundPlayer::TemplatePath, &CharacterSoundPlayer::BuildTemplate);
    engine::Resources::RegisterPrefab(Core::MusicPlayer::TemplatePath, &Core::MusicPlayer::BuildTemplate);
    SVGCharacter::CharacterRenderUtility::RegisterTemplates();
}

namespace {

// Logs what the learning data holds once the dictionary's spread build has finished.
engine::Task<void> AnnounceLearningData() {
    // The start-up hook does not await this task, so the hook returns while the dictionary is
    // still being built, and the log line follows on a later turn. Counting before IsBuilt holds
    // could report a dictionary that is only partly filled.
    engine::WaitUntil built([] { return CharacterDictionary::IsBuilt(); });
    co_await built;
    const auto& dictionary = CharacterDictionary::Instance();
    engine::Debug::Log("quillora: learning data: " + std::to_string(dictionary.AllCharacters().size()) +
                       " characters and " + std::to_string(dictionary.AllWords().size()) + " words in the dictionary, " +
                       std::to_string(LessonConfigsContainer::GetAllLessonCount()) + " lessons in " +
                       std::to_string(LessonConfigsContainer::GetChapters().size()) + " chapters in the catalogue");
}

void AnnounceLiveData(const std::string& kidId) {
    using DataManagement::RuntimeDataManager;
    // The child's id goes only into the text and the file path, while the counts come from
    // whatever RuntimeDataManager currently holds. The caller must therefore pass the active
    // child, and that child's data must already be loaded, since the results are dereferenced
    // without a check. The launch handler tests IsLocalDataLoaded for this reason.
    engine::Debug::Log("quillora: learning data of child " + kidId + ": progress lesson " +
                       std::to_string(RuntimeDataManager::ProgressLessonID()) + ", " +
                       std::to_string(RuntimeDataManager::CurrentCharactersData()->GetLearnedList().size()) +
                       " learned characters, " + std::to_string(RuntimeDataManager::LessonReports()->lessonReports.size()) +
                       " reports (" + DataManagement::SaveDataManager::GetDataPath(kidId) + ")");
}

// What the services made of the backend's app data, once they exist: the gift-center entry,
// the feature switches and the device's A/B groups.
void AnnounceCustomGameData() {
    using namespace GameManagement;
    const auto& custom = GameManager::CustomGameData();
    std::string text = "quillora: custom game data: ";
    // Without backend data the gift center, photo recognition and referral parts are left out, but
    // the A/B part below is still written, as it does not depend on this data.
    if (!QLCustomGameDataManager::Data()) {
        text += "none from the backend";
    } else {
        WelfareCenterData welfare;
        // The welfare fields are read only in the branch where the call returned true and filled
        // them. The other branch is wrapped in std::string so that both sides of the conditional
        // have the same type.
        text += custom.TryGetWelfareCenterData(welfare)
                    ? "gift center " + welfare.jumpUrl + (welfare.iconDefaultFlag ? " (built-in icon)" : " (icon " + welfare.iconUrl + ")")
                    : std::string("no gift center");
        text += std::string(", photo recognition entrance ") + (custom.EnableOCREntrance() ? "on" : "off");
        text += std::string(", referral ") + (custom.ShowReferralParentsLock() ? "behind" : "without") + " the parental lock";
    }
    text += "; A/B bucket " + std::to_string(QLABTestWithBucket::GetBucket()) + " of " +
            std::to_string(QLABTestWithBucket::GetBucketCount());
    const auto groups = QLABTest::GetAllGroups();
    // The separator starts as a colon and becomes a comma after the first group. Bucket 3 of 10
    // with groups a=1 and b=2 reads "A/B bucket 3 of 10: a=1, b=2". With no groups the loop adds
    // nothing, and the line below names the default group instead.
    const char* separator = ": ";
    for (const auto& [key, group] : groups) {
        text += separator + key + "=" + group;
        separator = ", ";
    }
    if (groups.empty()) text += ", every key in group " + std::string(QLABTest::DefaultGroup);
    engine::Debug::Log(text);
}

// Each save of the game manager (on pause and quit): where the child's file went, or that it did
// not and why.
void AnnounceSave(const SaveDataResult& result) {
    // The path is made from the child named in the result, not from the active child, so the line
    // stays right even when the active child has changed since the save.
    const std::string path = DataManagement::SaveDataManager::GetDataPath(result.KidId);
    if (result.Success) {
        engine::Debug::Log("quillora: learning data saved to " + path);
    } else {
        engine::Debug::LogError("quillora: learning data NOT saved to " + path + ": " + result.Error +
                                "; the next save point tries again");
    }
}

// The run's milestones of the game manager's start-up: the child's data once loaded, each
// progress sync, and the saves.
void AnnounceGameManager() {
    // The handlers added in this function are never removed, so it has to run once per start-up; a
    // second call would write each of these lines twice.
    GameManager::OnStartupStep().Add(
        engine::Delegate<void(std::string)>([](std::string step) {
            engine::Debug::Log("quillora: game manager: " + step);
            if (step == "LoadLocalData") AnnounceCustomGameData();  // the services have read the backend's app data
        }));
    StartScene::StartScene::OnStep().Add(
        engine::Delegate<void(std::string)>([](std::string step) { engine::Debug::Log("quillora: start scene: " + step); }));
    StartScene::StartSceneAnimationHelper::OnAnimation().Add(
        engine::Delegate<void(std::string)>([](std::string step) {
            // F2 prints the time with two decimals, so an animation at 3.456 seconds is logged as
            // "at 3.46 s".
            engine::Debug::Log(engine::Format("quillora: start scene animation: {0} at {1:F2} s", step, engine::Time::time()));
        }));
    Core::UIBackButton::OnStateEntered().Add(
        engine::Delegate<void(std::string)>([](std::string state) { engine::Debug::Log("quillora: back button: " + state); }));
    // The launch event may come more than once, and only the first launch with loaded data is
    // announced. The flag is raised after the check for loaded data, so a launch that ends in the
    // warning leaves it down, and a later successful launch is still announced.
    GameManager::OnGameLaunched().Add(engine::Delegate<void()>([] {
        static bool announced = false;
        // Function statics outlive a reset of the engine's static state, so this registers a
        // function that lowers the flag again. The lambda needs no capture because the flag has
        // static storage. Being static itself, the registration is made once, on the first launch
        // event.
        static const engine::StaticStateReset reset("TB::QL::AppRegistry::AnnounceGameManager", [] { announced = false; });
        if (announced) return;
        if (!GameManager::IsLocalDataLoaded()) {
            engine::Debug::LogWarning("quillora: the child's data was not loaded; the start-up failed before it");
            return;
        }
        announced = true;
        AnnounceLiveData(GameManagement::Service::UserDataService::GetActiveKidIdString());
    }));
    GameManager::OnSaveFinish().Add(engine::Delegate<void(const SaveDataResult&)>(&AnnounceSave));
    // A sync that ends with no user logged in writes nothing. A successful one may have changed
    // the child's progress, so the live data is logged again before the "done" line. A failed one
    // gets only the warning, without a new set of counts.
    GameManager::OnSyncFinish().Add(engine::Delegate<void(const SyncDataResult&)>([](const SyncDataResult& result) {
        const std::string kid = std::to_string(GameManager::GetActiveKidId());
        if (!GameManagement::Service::UserDataService::IsUserLoggedIn()) return;
        if (result.Success) {
            AnnounceLiveData(GameManagement::Service::UserDataService::GetActiveKidIdString());
            engine::Debug::Log("quillora: progress sync of child " + kid + " done");
        } else {
            engine::Debug::LogWarning("quillora: progress sync of child " + kid + " failed; the local progress is kept");
        }
    }));
}

// Run-at-load work of the app beside the framework's: the lesson catalogue, the run's
// announcements. The game manager does the start-up proper from the start scene.
void StartLearningData() {
    // The catalogue is read on first use; reading it once the first frame is drawn keeps its
    // parse out of the first picture and still reports a broken catalogue early.
    if (auto* runtime = engine::Runtime::Current())
        runtime->AfterFirstFrame([] { LessonConfigsContainer::Instance(); });
    else
        LessonConfigsContainer::Instance();
    // Subscribes at once, unlike the catalogue read above, which waits for the first frame; steps
    // reported during that frame would otherwise be missed.
    AnnounceGameManager();
    AnnounceLearningData();
}

}  // namespace

// The framework's own hooks go in first, then the app's console commands, then three functions to
// be run after the scene load. Nothing of the app's start-up work runs inside this method; it only
// hands the functions over under their names.
void AppRegistry::RegisterStartupHooks() {
    Base::TBFrameworkRegistry::RegisterStartupHooks();
    // Developer-console lines of the app's own.
    Core::UserGuide::UserGuideConsoleCommands::Register();
    LearningTask::LearningTaskConsoleCommands::Register();
    Lesson::LessonServicesConsoleCommands::Register();
    SonelVoice::SpeechConsoleCommands::Register();
    Media::QLVideoScreen::RegisterConsoleCommands();
    Lesson::LessonMascotConsoleCommands::Register();
    Lesson::LessonSkipConsoleCommands::Register();
    Minigame::MiniGameConsoleCommands::Register();
    Core::DownloadContents::RemoteContentConsoleCommands::Register();
    Common::Popup::AppPopupConsoleCommands::Register();
    HubRegistry::RegisterConsoleCommands();
    CharacterLibrary::CharacterLibraryRegistry::RegisterConsoleCommands();
    TestUserSignIn::RegisterConsoleCommands();
    // By the time this runs, the scenes, content types and templates that RegisterAll registers
    // before the hooks are in place.
    engine::RuntimeInitializer::Register(engine::RuntimeInitializeLoadType::AfterSceneLoad, "QL.StartLearningData",
                                         &StartLearningData);
    // The logo shows for seconds: time to decode the start scene's pictures off the main thread.
    engine::RuntimeInitializer::Register(engine::RuntimeInitializeLoadType::AfterSceneLoad, "QL.DecodeStartScenePictures",
                                         &StartScene::StartScene::DecodePicturesAhead);
    // Made now, its music list's clips decode on workers behind the logo; made by the start
    // scene's first PlayMusic, that frame waited for the whole decode of its music.
    engine::RuntimeInitializer::Register(engine::RuntimeInitializeLoadType::AfterSceneLoad, "QL.LoadMusicAhead",
                                         [] { Core::MusicPlayer::Instance(); });
}

void AppRegistry::FillAreaLinks() {
    Common::ShellRegistry::FillLinks();
    MediaRegistry::FillLinks();
    Lesson::LessonRegistry::FillLinks();
    MiniGamesRegistry::FillLinks();
    StudyCenterRegistry::FillLinks();
    HubRegistry::FillLinks();
    Cards::CardsRegistry::FillLinks();
    // Filled here directly, because the flag belongs to the test code, which the shell reaches
    // only through the link. The lambda reads InTesting on each call, so a test that starts later
    // is noticed; handing over the value itself would fix it at registration time.
    Common::ShellLinks::IsAutoTestRunning.Fill([] { return Quillora::ContentTester::LessonTestController::InTesting; });
    QA::QAToolsRegistry::FillLinks();
}

// The engine's types come first, then the framework's, then the app's areas. An area that adds a
// component type for content files does so in its own RegisterTypes, which is reached from here.
void AppRegistry::RegisterContentTypes() {
    engine::EngineTypes::Register();
    Base::TBFrameworkRegistry::RegisterTypes();
    Core::ActivitiesRegistry::RegisterTypes();
    SVGCharacter::CharacterRenderUtility::RegisterContentTypes();
    Lesson::LessonRegistry::RegisterTypes();
    Lesson::LessonTester::RegisterContentType();
    MiniGamesRegistry::RegisterTypes();
    HubRegistry::RegisterTypes();
    Cards::CardsRegistry::RegisterTypes();
    QA::QAToolsRegistry::RegisterTypes();
}

// The links and content types go first, so code in the later steps can already rely on them. The
// framework's implementations precede RegisterModuleProxies, which creates the account instance as
// well as registering classes. Keep a new step after whatever it calls into.
void AppRegistry::RegisterAll() {
    FillAreaLinks();
    RegisterContentTypes();
    RegisterScenes();
    Base::TBFrameworkRegistry::RegisterImplementations();
    QLDeepLinker::RegisterListeners();
    RegisterModuleProxies();
    RegisterPrefabs();
    RegisterStartupHooks();
    Core::LimitsConsoleCommands::Register();
    QA::QLQAPanelActions::RegisterConsoleCommands();
    QA::QLQAPanel::RegisterConsoleCommands();
    QA::DemoScenes::Register();
}

}  // namespace TB::QL
