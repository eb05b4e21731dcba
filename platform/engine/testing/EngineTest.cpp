#include "engine/testing/EngineTest.h"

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
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(realSeconds);
    while (!predicate()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        Step(frameSeconds);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

void EngineTest::StepForRealTime(double realSeconds, float frameSeconds) {
    StepUntilRealTime([] { return false; }, realSeconds, frameSeconds);
}

void EngineTest::SetUp() {
    std::string pattern = (std::filesystem::temp_directory_path() / "quillora-test-XXXXXX").string();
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
