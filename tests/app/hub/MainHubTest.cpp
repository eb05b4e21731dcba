/*
 * Drives the hub controller with recording modules in place of the real pages, to pin down which
 * module opens, in what order modules stop and start, and where the back button leads. Each
 * RecordingModule writes to the fixture's journal before reporting its result, so the journal
 * gives the exact sequence of a switch. A test sets the pending start action or stored preferences
 * first, then calls Hub, then runs frames, because the hub starts itself over the following
 * frames. Scene changes are confirmed through the navigation fixture's Settle.
 */
#include <gmock/gmock.h>

#include <memory>
#include <string>
#include <vector>

#include "../shell/NavigationFixture.h"
#include "TBFramework/TBBase/EventAggregator/TBBaseEventAggregator.h"
#include "app/core/MainHubFlags.h"
#include "app/core/QLPlayerPrefsHelper.h"
#include "app/data/RuntimeDataManager.h"
#include "app/hub/MainHub.h"
#include "app/hub/MainHubScene.h"
#include "app/hub/MainHubUtils.h"
#include "app/hub/MainModule.h"
#include "app/shell/Buttons/UIBackButton.h"
#include "app/shell/Loader.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"

namespace TB::QL::testing {
namespace {

using DataManagement::RuntimeDataManager;
using MainHub::MainHubModule;
using ActionType = MainHubStartAction::ActionType;
using ::testing::ElementsAre;

// A module that records its start and stop in a shared journal and reports as told.
class RecordingModule : public MainHubModule {
public:
    MainHubMenuType type = MainHubMenuType::Main;
    std::vector<std::string>* journal = nullptr;
    // When false the start is still journaled but reported as failed, which sends the hub back to
    // its main module.
    bool startSucceeds = true;
    // When false the finish callback is dropped, so a hub waiting for the stop never goes on to
    // the next module.
    bool stopReportsEnd = true;

    MainHubMenuType ModuleType() const override { return type; }
    engine::Routine Setup(std::function<void()> onRequireToClose) override {
        // Kept so that a test can call it later as the module's own request to close. It stays
        // empty until the hub has run Setup, so frames must run before close is used.
        close = std::move(onRequireToClose);
        co_await engine::NextFrame();
    }
    std::function<void()> close;

protected:
    void DoStartLogic(std::function<void(bool)> callback) override {
        // Written before the callback, because the callback may start another module at once and
        // its entry has to come after this one.
        if (journal) journal->push_back("start " + gameObject()->name());
        if (callback) callback(startSucceeds);
    }
    void DoStopLogic(std::function<void()> finishCallback) override {
        if (journal) journal->push_back("stop " + gameObject()->name());
        if (stopReportsEnd && finishCallback) finishCallback();
    }
};

// The hub controller with recording modules and a back button, started without a loader (its
// own start flow), over the navigation fixture's child and stand-in scenes.
class MainHubTest : public NavigationFixture {
protected:
    void SetUp() override {
        NavigationFixture::SetUp();
        RuntimeDataManager::CurrentGameState = DataManagement::GameState::FreePlay;
        // Not a first day: no first-day hint and no referral offer to wait for.
        QLPlayerPrefsHelper::MarkKey(MainHub::MainHubUtils::ShownHubHintKey);
        QLPlayerPrefsHelper::SetString("ReferralMainHubPopup", "01/01/2024 00:00:00");
    }

    // The module is a child of the hub's root, so destroying the hub's object takes its modules
    // along. The journal pointer refers to the fixture's own vector.
    RecordingModule* AddModule(engine::GameObject* root, const char* name, MainHubMenuType type) {
        auto* module = engine::GameObject::Create(name, root->transform())->AddComponent<RecordingModule>();
        module->type = type;
        module->journal = &journal;
        return module;
    }

    // A hub of the modules of these types; its initialisation runs on the next frames.
    MainHub::MainHub* Hub(const std::vector<MainHubMenuType>& types, bool withUtils = true) {
        auto* root = engine::GameObject::Create("MainHub");
        const engine::ui::UINode canvas = engine::ui::UIBuilder::CreateCanvas("HubCanvas");
        hub = root->AddComponent<MainHub::MainHub>();
        // The order of the types becomes the order of _modules, which tests rely on when they pick
        // a module by index.
        for (const auto type : types) hub->_modules.emplace_back(AddModule(root, NameOf(type), type));
        hub->backButton = Core::UIBackButton::Place(canvas);
        // The utils component carries the first-run guide check, and leaving it out lets the hub
        // start without waiting.
        if (withUtils) hub->utils = root->AddComponent<MainHub::MainHubUtils>();
        return hub;
    }
    // These become the object names, and so the words seen in the journal and returned by Active.
    static const char* NameOf(MainHubMenuType type) {
        switch (type) {
            case MainHubMenuType::Main: return "Main";
            case MainHubMenuType::CharacterLibrary: return "Library";
            case MainHubMenuType::GradeRead: return "GradeRead";
            case MainHubMenuType::Ocr: return "Ocr";
            case MainHubMenuType::MiniGame: return "MiniGame";
            default: return "Other";
        }
    }
    // Gives "none" both before a hub is built and while it has no active module.
    std::string Active() const {
        auto* module = hub ? hub->CurrentActiveModule() : nullptr;
        return module ? module->gameObject()->name() : "none";
    }
    bool BackShown() const { return hub->backButton->IsEnabled(); }

    // The hub built last. Destroying its object does not reset this pointer, so it is usable again
    // only after the next call of Hub.
    MainHub::MainHub* hub = nullptr;
    std::vector<std::string> journal;
};

// Main has to stay first, since a jump by type takes the first match. Tests also reach Library,
// GradeRead and Ocr as indices 1, 2 and 3.
const std::vector<MainHubMenuType> AllModules = {MainHubMenuType::Main, MainHubMenuType::CharacterLibrary,
                                                 MainHubMenuType::GradeRead, MainHubMenuType::Ocr};

TEST_F(MainHubTest, TheStartActionDecidesWhereTheHubOpensAndWhoClearsIt) {
    struct Case {
        const char* name;
        ActionType action;
        std::vector<MainHubMenuType> modules;
        std::string active;
        // The action type still pending after the hub has opened. None means the hub itself
        // cleared it; otherwise it is left for the opened module or for a later reader.
        ActionType left;
    };
    const std::vector<Case> cases = {
        {"none: the main module", ActionType::None, AllModules, "Main", ActionType::None},
        {"without a mini-game module the menu is cleared; the main module opens", ActionType::MiniGameMenu, AllModules, "Main",
         ActionType::None},
        {"the mini-game menu opens its module, which takes the action", ActionType::MiniGameMenu,
         {MainHubMenuType::Main, MainHubMenuType::MiniGame}, "MiniGame", ActionType::MiniGameMenu},
        {"the book menu opens graded reading and stays", ActionType::BookMenu, AllModules, "GradeRead", ActionType::BookMenu},
        {"the character library opens the library, whose window clears it", ActionType::CharacterLibrary, AllModules,
         "Library", ActionType::CharacterLibrary},
        {"photo recognition opens its module", ActionType::OCR, AllModules, "Ocr", ActionType::OCR},
        {"the gift center is cleared; the main module opens once the page is done", ActionType::WelfareCenter, AllModules,
         "Main", ActionType::None},
        {"a cards-edition action stays pending; the main module opens", ActionType::QRCodePractice, AllModules, "Main",
         ActionType::QRCodePractice},
        {"a trophy action stays pending too", ActionType::Trophy, AllModules, "Main", ActionType::Trophy},
        {"a hub without the library falls back to the main module", ActionType::CharacterLibrary,
         {MainHubMenuType::Main, MainHubMenuType::GradeRead}, "Main", ActionType::CharacterLibrary},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Set before the hub is built, because the hub reads the action while starting.
        RuntimeDataManager::MainHubStartAction.SetAction(c.action, 7);
        Hub(c.modules);
        RunFor(2.0f);
        EXPECT_EQ(Active(), c.active);
        EXPECT_EQ(RuntimeDataManager::MainHubStartAction.Type(), c.left);
        EXPECT_TRUE(hub->ReadyForInteraction());
        EXPECT_TRUE(BackShown()) << "the child always has a way back";
        // The loop shares one fixture, so each case removes its hub, any action left pending and
        // the journal before the next case begins.
        engine::DestroyImmediate(hub->gameObject());
        RuntimeDataManager::MainHubStartAction.ClearAction();
        journal.clear();
    }
}

TEST_F(MainHubTest, WithoutAnActionTheMainModuleStartsOnlyWhenTheGuideCheckCompletes) {
    Hub(AllModules);
    // Long enough for each module's one-frame Setup, but too short for the guide check, so no
    // module is active yet.
    RunFor(0.2f);
    EXPECT_EQ(Active(), "none") << "initialised, not yet started";
    RunFor(1.0f);
    EXPECT_THAT(journal, ElementsAre("start Main"));
    EXPECT_EQ(hub->backButton->CurrentState(), Core::UIBackButton::State::Ready);
}

// Back from a module returns to the main module; back from the main module loads the start scene.
TEST_F(MainHubTest, BackLeadsToTheMainModuleAndFromThereToTheStartScene) {
    Hub(AllModules);
    RunFor(1.5f);
    hub->JumpToModule<RecordingModule>();  // the main module is the first recording module: nothing happens
    EXPECT_THAT(journal, ElementsAre("start Main"));
    // The hub stores its modules by base type, and the cast gives access to the recording module's
    // close.
    auto* library = dynamic_cast<RecordingModule*>(hub->_modules[1].get());
    hub->HandleOnUIButtonTap(library);
    EXPECT_EQ(Active(), "Library");
    library->close();  // the library's window asks to close
    EXPECT_EQ(Active(), "Main");
    // A switch is always a stop followed by a start. The close request adds the last pair without
    // any tap on the hub.
    EXPECT_THAT(journal, ElementsAre("start Main", "stop Main", "start Library", "stop Library", "start Main"));
    // Calls the handler directly, so the button's own tap rule plays no part here.
    hub->HandleOnBackButton();
    EXPECT_EQ(Settle(), "StartScene");
}

TEST_F(MainHubTest, BottomButtonsSwitchModulesAndAFailedStartFallsBackToTheMainModule) {
    Hub(AllModules);
    RunFor(1.5f);
    auto* grade = dynamic_cast<RecordingModule*>(hub->_modules[2].get());
    hub->HandleOnUIButtonTap(grade);
    hub->HandleOnUIButtonTap(grade);  // the active one again: stopped and started again
    EXPECT_THAT(journal, ElementsAre("start Main", "stop Main", "start GradeRead", "stop GradeRead", "start GradeRead"));
    journal.clear();
    auto* ocr = dynamic_cast<RecordingModule*>(hub->_modules[3].get());
    ocr->startSucceeds = false;
    hub->HandleOnUIButtonTap(ocr);
    // The failed module gets no stop of its own: GradeRead stops, Ocr tries to start, and Main
    // follows at once.
    EXPECT_THAT(journal, ElementsAre("stop GradeRead", "start Ocr", "start Main"));
    EXPECT_EQ(Active(), "Main");
    // A module whose stop never ends holds the switch.
    journal.clear();
    hub->HandleOnUIButtonTap(grade);
    // Changed only after GradeRead has started. The tap on Ocr then asks GradeRead to stop, no end
    // is reported, and GradeRead remains the active module.
    grade->stopReportsEnd = false;
    hub->HandleOnUIButtonTap(ocr);
    EXPECT_EQ(Active(), "GradeRead");
}

// A hub with no module at all still ends: the back button shows (one tap) and leads to the start
// scene; a hub without its first-run guide starts at once.
TEST_F(MainHubTest, AHubWithoutModulesOffersItsBackButtonToTheStartScene) {
    Hub({}, false);
    RunFor(1.5f);
    EXPECT_EQ(Active(), "none");
    EXPECT_TRUE(BackShown());
    EXPECT_TRUE(log().Contains("the hub has no main module"));
    hub->HandleOnBackButton();
    EXPECT_EQ(Settle(), "StartScene");
}

TEST_F(MainHubTest, InstanceIsTheLoadedHubUntilItIsDestroyed) {
    Hub(AllModules);
    RunFor(0.1f);
    EXPECT_EQ(MainHub::MainHub::Instance(), hub);
    // No frame runs before the next check, so the instance has to be released during the
    // destruction itself.
    engine::DestroyImmediate(hub->gameObject());
    EXPECT_EQ(MainHub::MainHub::Instance(), nullptr);
}

// The feeding reminder plays at most once a calendar day, while a feeding is left.
TEST_F(MainHubTest, TheFeedingReminderPlaysOncePerDay) {
    // With no feeding left there would be no reminder, and the stored time would not change.
    child->LessonTaskData->FeedNuboLeftCount = 1;
    QLPlayerPrefsHelper::SetString(MainHub::MainHub::LastNoticeFeedNuboTimeKey, "03/09/2024 10:00:00");
    Hub(AllModules);
    RunFor(1.5f);
    EXPECT_EQ(QLPlayerPrefsHelper::GetString(MainHub::MainHub::LastNoticeFeedNuboTimeKey), "03/10/2024 13:05:00")
        << "yesterday's notice: today's is given";
    engine::DestroyImmediate(hub->gameObject());
    // Two hours later is still the same day. A second reminder would have stored 15:05, so the
    // unchanged 13:05 proves that none played.
    clockShift = std::chrono::hours(2);
    Hub(AllModules);
    RunFor(1.5f);
    EXPECT_EQ(QLPlayerPrefsHelper::GetString(MainHub::MainHub::LastNoticeFeedNuboTimeKey), "03/10/2024 13:05:00")
        << "today's notice was given";
}

}  // namespace
}  // namespace TB::QL::testing
