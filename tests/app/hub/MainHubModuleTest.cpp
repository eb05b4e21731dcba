#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "TBFramework/TBBase/EventAggregator/TBBaseEventAggregator.h"
#include "app/hub/GradeReadModule.h"
#include "app/hub/MainHubModule.h"
#include "app/shell/UIOverlay.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/testing/EngineTest.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace {

using TB::Base::EventAggregator::TBBaseEventAggregator;
using TB::QL::MainHubMenuChangeEvent;
using TB::QL::MainHubMenuType;
using ::testing::ElementsAre;

std::vector<std::string>* journal = nullptr;

// Stops without ever reporting the end, as a module that is still closing does.
class SilentModule : public TB::QL::MainHub::MainHubModule {
public:
    MainHubMenuType ModuleType() const override { return MainHubMenuType::CharacterLibrary; }
    engine::Routine Setup(std::function<void()>) override { co_return; }

protected:
    void DoStartLogic(std::function<void(bool)> callback) override {
        journal->push_back("start logic");
        callback(true);
    }
    void DoStopLogic(std::function<void()>) override { journal->push_back("stop logic"); }
};

class MainHubModuleTest : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        journal = &lines;
        TBBaseEventAggregator::GetEvent<MainHubMenuChangeEvent>().Subscribe(
            MainHubMenuChangeEvent::EventAction([this](MainHubMenuType type, bool shown) {
                lines.push_back("menu " + std::to_string(static_cast<int>(type)) + (shown ? " shown" : " hidden"));
            }));
    }
    void TearDown() override {
        journal = nullptr;
        EngineTest::TearDown();
    }
    std::vector<std::string> lines;
};

// Listeners (the study-time limit) learn of the menu before the module acts, and of its closing
// even when the stop never reports its end.
TEST_F(MainHubModuleTest, StartAndStopTellTheBusBeforeTheModulesOwnLogic) {
    auto* module = engine::GameObject::Create("Library")->AddComponent<SilentModule>();
    bool started = false;
    module->StartModule([&](bool ok) { started = ok; });
    bool stopped = false;
    module->StopModule([&] { stopped = true; });
    EXPECT_TRUE(started);
    EXPECT_FALSE(stopped);
    EXPECT_THAT(lines, ElementsAre("menu 1 shown", "start logic", "menu 1 hidden", "stop logic"));
}

// The picture books lie outside the app: the module's page says so while it runs, and its button
// asks the hub to leave it, once and only while it runs.
TEST_F(MainHubModuleTest, TheGradeReadingPageSaysTheBooksLieElsewhereAndLeadsBack) {
    const auto screen = TB::QL::Core::UIOverlay::CreateForScene("MainHub");
    auto* module = engine::GameObject::Create("GradeReadModule")->AddComponent<TB::QL::MainHub::GradeReadModule>();
    module->PlacePage(screen.canvas);
    int requests = 0;
    module->StartCoroutine(module->Setup([&] {
        ++requests;
        module->StopModule({});
    }));
    RunFor(0.1f);
    engine::GameObject* page = module->Page();
    ASSERT_NE(page, nullptr);
    EXPECT_FALSE(page->activeSelf()) << "hidden until the module starts";
    auto* back = page->transform()->Find("Card/BackButton")->GetComponent<engine::ui::Button>();
    back->Press();
    EXPECT_EQ(requests, 0);

    bool started = false;
    module->StartModule([&](bool ok) { started = ok; });
    EXPECT_TRUE(started);
    EXPECT_TRUE(page->activeInHierarchy());
    EXPECT_EQ(page->transform()->Find("Card/Message")->GetComponent<engine::ui::Text>()->text(),
              TB::QL::MainHub::GradeReadModule::Message);
    back->Press();
    EXPECT_EQ(requests, 1);
    EXPECT_FALSE(page->activeSelf()) << "the hub's switch to the main module stopped it";
    back->Press();
    EXPECT_EQ(requests, 1);
}

}  // namespace
