#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/Runtime.h"
#include "engine/core/StaticState.h"

namespace TB::QL::testing {

// A world that reads the repository's own content, as the app does.
class ShippedContentFixture : public ::testing::Test {
protected:
    void SetUp() override {
        engine::StaticState::ResetAll();
        engine::RuntimeOptions options;
        options.contentPath = std::string(QUILLORA_SOURCE_DIR) + "/content";
        options.dataPath = std::filesystem::temp_directory_path();
        runtime = std::make_unique<engine::Runtime>(options);
    }
    void TearDown() override {
        runtime.reset();
        engine::StaticState::ResetAll();
    }
    std::unique_ptr<engine::Runtime> runtime;
};

}  // namespace TB::QL::testing
