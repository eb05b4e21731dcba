#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "TBFramework/TBBase/EventAggregator/TBBaseEventAggregator.h"
#include "app/hub/MainHubModule.h"
#include "engine/core/GameObject.h"
#include "engine/testing/EngineTest.h"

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

}  // namespace
