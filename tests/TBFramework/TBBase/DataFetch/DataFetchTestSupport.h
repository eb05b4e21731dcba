#pragma once

#include <cstdlib>
#include <functional>
#include <optional>
#include <string>

#include "TBFramework/TBBase/RuntimeData/TBBaseData.h"
#include "engine/testing/EngineTest.h"

namespace TB::Base::testing {

// A fresh world whose local settings come only from the test, never from the developer's
// environment, with a runtime core data resource and stepping that follows the real clock.
class DataFetchTest : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        if (const char* value = std::getenv(TBBaseData::LocalSettingsEnvironmentVariable)) _savedEnvironment = value;
        unsetenv(TBBaseData::LocalSettingsEnvironmentVariable);
        WriteRuntimeData("{}");
    }
    void TearDown() override {
        EngineTest::TearDown();
        if (_savedEnvironment) setenv(TBBaseData::LocalSettingsEnvironmentVariable, _savedEnvironment->c_str(), 1);
    }

    void WriteRuntimeData(const std::string& json) { WriteResource("TBBaseRuntimeData.json", json); }

    // Steps frames of about the real time that passes, so work on other threads (HTTP, the
    // pool) can finish while stall timers stay far from firing.
    bool WaitFor(const std::function<bool()>& predicate, double realSeconds = 10.0) {
        return StepUntilRealTime(predicate, realSeconds, 0.002f);
    }
    // Keeps stepping for a while, to show that nothing more arrives.
    void Settle(double realSeconds = 0.3) { StepForRealTime(realSeconds, 0.002f); }

private:
    std::optional<std::string> _savedEnvironment;
};

}  // namespace TB::Base::testing
