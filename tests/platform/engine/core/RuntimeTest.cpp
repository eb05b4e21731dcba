#include "engine/core/Runtime.h"

#include <gmock/gmock.h>

#include <thread>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/testing/EngineTest.h"

using ::testing::ElementsAre;

namespace {

class RuntimeTest : public engine::testing::EngineTest {};

TEST_F(RuntimeTest, TimeAdvancesScaledAndUnscaled) {
    engine::Time::SetTimeScale(0.5f);
    RunFor(1.0f, 10.0f);
    EXPECT_EQ(engine::Time::frameCount(), 10);
    EXPECT_NEAR(engine::Time::time(), 0.5f, 1e-5);
    EXPECT_NEAR(engine::Time::unscaledTime(), 1.0f, 1e-5);
    EXPECT_NEAR(engine::Time::deltaTime(), 0.05f, 1e-6);
    EXPECT_NEAR(engine::Time::unscaledDeltaTime(), 0.1f, 1e-6);
    EXPECT_NEAR(engine::Time::realtimeSinceStartup(), 1.0f, 1e-5);
    engine::Time::SetTimeScale(0.0f);
    Step(5.0f);
    EXPECT_NEAR(engine::Time::time(), 0.5f, 1e-5);
    EXPECT_NEAR(engine::Time::realtimeSinceStartup(), 6.0f, 1e-5);
}

TEST_F(RuntimeTest, WorkPostedFromAnotherThreadRunsOnTheMainThreadNextFrame) {
    std::vector<int> order;
    const auto mainThread = std::this_thread::get_id();
    bool onMain = true;
    std::thread worker([&] {
        for (int i = 0; i < 3; ++i) {
            runtime().Post([&, i] {
                order.push_back(i);
                onMain = onMain && std::this_thread::get_id() == mainThread;
            });
        }
    });
    worker.join();
    runtime().Post([] { throw std::runtime_error("posted work failed"); });
    runtime().Post([&] { order.push_back(9); });
    EXPECT_TRUE(order.empty());
    Step();
    EXPECT_THAT(order, ElementsAre(0, 1, 2, 9));
    EXPECT_TRUE(onMain);
    EXPECT_TRUE(log().Contains(engine::LogType::Exception, "posted work failed"));
}

class Notified : public engine::Behaviour {
public:
    std::vector<std::string> seen;

protected:
    void OnApplicationPause(bool paused) override { seen.push_back(paused ? "pause" : "resume"); }
    void OnApplicationFocus(bool focused) override { seen.push_back(focused ? "focus" : "blur"); }
    void OnApplicationQuit() override { seen.push_back("quit"); }
};

TEST_F(RuntimeTest, ApplicationNotificationsReachEnabledBehaviours) {
    auto* on = engine::GameObject::Create("On")->AddComponent<Notified>();
    auto* off = engine::GameObject::Create("Off")->AddComponent<Notified>();
    off->SetEnabled(false);
    runtime().SendApplicationPause(true);
    runtime().SendApplicationFocus(false);
    runtime().SendApplicationQuit();
    EXPECT_THAT(on->seen, ElementsAre("pause", "blur", "quit"));
    EXPECT_TRUE(off->seen.empty());
    EXPECT_TRUE(engine::Application::isPaused());
}

}  // namespace
