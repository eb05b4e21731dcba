#include "app/shell/DeviceSuspendHelper.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/testing/EngineTest.h"

namespace TB::QL::GameManagement::Service {
namespace {

class DeviceSuspendHelperTest : public engine::testing::EngineTest {};

// The engine's own notifications reach the helper's actions: going to the background and quitting
// suspend (the game manager saves), coming back resumes; a helper that is gone hears nothing.
TEST_F(DeviceSuspendHelperTest, PauseAndQuitSuspendResumeResumes) {
    std::vector<std::string> calls;
    auto helper = std::make_unique<DeviceSuspendHelper>();
    helper->OnDeviceSuspend = [&] { calls.push_back("suspend"); };
    helper->OnDeviceResume = [&] { calls.push_back("resume"); };

    runtime().SendApplicationPause(true);
    runtime().SendApplicationPause(false);
    runtime().SendApplicationQuit();
    EXPECT_EQ(calls, (std::vector<std::string>{"suspend", "resume", "suspend"}));

    helper.reset();
    runtime().SendApplicationPause(true);
    runtime().SendApplicationQuit();
    EXPECT_EQ(calls.size(), 3u);
}

// An empty action would throw from inside the engine's notification, which logs it as an exception.
TEST_F(DeviceSuspendHelperTest, AnActionThatIsNotSetIsSkipped) {
    DeviceSuspendHelper helper;
    runtime().SendApplicationPause(true);
    runtime().SendApplicationPause(false);
    runtime().SendApplicationQuit();
    EXPECT_TRUE(log().Lines().empty()) << log().Dump();
}

}  // namespace
}  // namespace TB::QL::GameManagement::Service
