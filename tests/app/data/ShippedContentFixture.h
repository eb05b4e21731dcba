#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Screen.h"
#include "engine/core/StaticState.h"
#include "engine/math/Color.h"
#include "engine/render/RenderSystem.h"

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
    // Drawing on: a square screen of `size` pixels, one world unit a pixel, centred on the origin
    // and cleared to the paper colour.
    static void SetUpPaperScreen(int size, const engine::Color& paper) {
        engine::Screen::SetResolution(size, size);
        engine::render::RenderSystem::Install(false);
        auto* eye = engine::GameObject::Create("Main Camera");
        eye->transform()->SetPosition(engine::Vector3(0.0f, 0.0f, -10.0f));
        auto* camera = eye->AddComponent<engine::Camera>();
        camera->SetOrthographic(true);
        camera->SetOrthographicSize(static_cast<float>(size) * 0.5f);
        camera->SetClearFlags(engine::CameraClearFlags::SolidColor);
        camera->SetBackgroundColor(paper);
    }

    std::unique_ptr<engine::Runtime> runtime;
};

}  // namespace TB::QL::testing
