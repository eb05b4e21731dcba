#pragma once

#include <functional>
#include <string>

#include "TBFramework/TBBase/RuntimeData/LocalSettingsEnvironmentGuard.h"
#include "engine/testing/EngineTest.h"

namespace TB::Base::testing {

// A fresh world whose local settings come only from the test, never from the developer's
// environment, with a runtime core data resource and stepping that follows the real clock.
class DataFetchTest : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        WriteRuntimeData("{}");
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
    LocalSettingsEnvironmentGuard _environment;
};

}  // namespace TB::Base::testing
