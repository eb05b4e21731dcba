/*
 * Builds and tears down the world a test runs in: temporary folders, cleared global state, a log
 * capture and a Runtime. The capture is made before the runtime and dropped after it, so that
 * lines logged at start-up and shutdown are caught too. It also paces frames against the real
 * clock for tests that wait on other threads.
 */
#include "engine/testing/EngineTest.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <thread>

#include "engine/core/Resources.h"
#include "engine/core/RuntimeInitializer.h"
#include "engine/core/SceneManager.h"
#include "engine/core/StaticState.h"
#include "engine/serialization/EngineTypes.h"

namespace engine::testing {

bool EngineTest::StepUntilRealTime(const std::function<bool()>& predicate, double realSeconds, float frameSeconds) {
    const auto start = std::chrono::steady_clock::now();
    const auto deadline = start + std::chrono::duration<double>(realSeconds);
    double stepped = 0;  // game seconds stepped so far
    // The predicate is asked before the deadline is checked, so a condition met by the last step
    // still counts as success.
    while (!predicate()) {
        const auto now = std::chrono::steady_clock::now();
        if (now > deadline) return false;
        Step(frameSeconds);
        stepped += frameSeconds;
        // At least a millisecond between frames, more when game time would run too far ahead.
        const auto paced = start + std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                                       std::chrono::duration<double>(stepped / MaxGameToRealTime));
        // The pace is measured from the start, not from the last frame, so a slow frame is made up
        // for later. With frames of 1/60 s and a ratio of 4, sixty frames take at least 0.25 s of
        // real time.
        std::this_thread::sleep_until(std::max(paced, std::chrono::steady_clock::now() + std::chrono::milliseconds(1)));
    }
    return true;
}

void EngineTest::StepForRealTime(double realSeconds, float frameSeconds) {
    StepUntilRealTime([] { return false; }, realSeconds, frameSeconds);
}

void EngineTest::SetUp() {
    std::string pattern = (std::filesystem::temp_directory_path() / "quillora-test-XXXXXX").string();
    // mkdtemp replaces the X's in place, so it needs a writable string; FAIL also returns from
    // SetUp.
    if (!mkdtemp(pattern.data())) FAIL() << "cannot make a temporary folder";
    _root = pattern;
    _dataPath = _root / "data";
    _contentPath = _root / "content";
    std::filesystem::create_directories(_dataPath);
    std::filesystem::create_directories(_contentPath / "Resources");

    StaticState::ResetAll();
    RuntimeInitializer::Clear();
    detail::ClearSceneBuilders();
    Resources::ClearPrefabs();
    _log = std::make_unique<LogCapture>();
    StartRuntime();
}

void EngineTest::TearDown() {
    _runtime.reset();
    StaticState::ResetAll();
    if (HasFailure() && _log) std::cerr << "--- captured log ---\n" << _log->Dump();
    _log.reset();
    std::error_code error;
    std::filesystem::remove_all(_root, error);
}

void EngineTest::StartRuntime() {
    RuntimeOptions options;
    options.contentPath = _contentPath;
    options.dataPath = _dataPath;
    _runtime = std::make_unique<Runtime>(options);
    EngineTypes::Register();
}

void EngineTest::Restart() {
    // The old runtime has to go first, or StartRuntime would build the new one while it still
    // exists. The folders and the log stay, so saved data and earlier lines carry over.
    _runtime.reset();
    StaticState::ResetAll();
    StartRuntime();
}

void EngineTest::WriteResource(const std::string& relativePath, const std::string& text) {
    const auto path = _contentPath / "Resources" / relativePath;
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

}  // namespace engine::testing
