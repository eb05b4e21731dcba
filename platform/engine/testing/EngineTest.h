#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Runtime.h"
#include "engine/testing/LogCapture.h"

namespace engine::testing {

// A fresh world per test: empty scenes and registries (the engine's own component types
// registered), a fresh persistent data folder and content folder, reset singletons and static
// state, a captured log and a stepped clock.
class EngineTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    Runtime& runtime() { return *_runtime; }
    LogCapture& log() { return *_log; }
    const std::filesystem::path& dataPath() const { return _dataPath; }
    const std::filesystem::path& contentPath() const { return _contentPath; }

    // Writes a file under the test's content/Resources folder ("TBBase/Config.json").
    void WriteResource(const std::string& relativePath, const std::string& text);

    void Step(float deltaSeconds = 1.0f / 60.0f) { _runtime->Step(deltaSeconds); }
    void RunFor(float seconds, float fps = 60.0f) { _runtime->RunFor(seconds, fps); }
    bool RunUntil(const std::function<bool()>& predicate, float timeoutSeconds = 5.0f, float fps = 60.0f) {
        return _runtime->RunUntil(predicate, timeoutSeconds, fps);
    }

    // For work on other threads (HTTP, workers): steps frames of `frameSeconds` of game time,
    // until the predicate holds (true) or `realSeconds` of real time have passed (false). Game
    // time runs at most MaxGameToRealTime times as fast as real time meanwhile: the app's
    // game-time deadlines (a request's stall time-out) would otherwise run out before a server
    // on a loaded machine has had the real time to answer.
    static constexpr double MaxGameToRealTime = 4.0;
    bool StepUntilRealTime(const std::function<bool()>& predicate, double realSeconds = 5.0,
                           float frameSeconds = 1.0f / 60.0f);
    // Steps that way for `realSeconds`, to let other threads do what they will.
    void StepForRealTime(double realSeconds, float frameSeconds = 1.0f / 60.0f);

    // Tears the world down and builds a new one on the same data folder: a process restart.
    void Restart();

private:
    void StartRuntime();

    std::filesystem::path _root;
    std::filesystem::path _dataPath;
    std::filesystem::path _contentPath;
    std::unique_ptr<LogCapture> _log;
    std::unique_ptr<Runtime> _runtime;
};

}  // namespace engine::testing
