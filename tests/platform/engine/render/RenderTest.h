#pragma once

#include <cstdio>
#include <memory>
#include <string>

#include "engine/core/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/graphics/RenderTexture.h"
#include "engine/graphics/Texture2D.h"
#include "engine/graphics/TextureCache.h"
#include "engine/render/RenderSystem.h"
#include "engine/testing/EngineTest.h"
#include "engine/ui/UIBuilder.h"

namespace engine::render::test {

// A small screen (64 x 48) and the renderer installed with the fixed font metrics; the UI pass
// settles before each picture.
class RenderTest : public engine::testing::EngineTest {
protected:
    static constexpr int Width = 64;
    static constexpr int Height = 48;

    void SetUp() override {
        EngineTest::SetUp();
        Screen::SetResolution(Width, Height);
        RenderSystem::Install(false);
    }

    RenderTexture& Frame() {
        Step();
        return RenderSystem::RenderFrame();
    }

    // An overlay canvas whose units are the screen's pixels, (0, 0) at the bottom-left.
    ui::UINode Canvas(const std::string& name = "Canvas") { return ui::UIBuilder::CreateCanvas(name); }
    // A child of `parent` covering the screen rect from (x, y), w x h pixels.
    static ui::UINode Place(ui::UINode parent, const std::string& name, float x, float y, float w, float h) {
        ui::UINode node = parent.Child(name);
        node.Anchors({0, 0}, {0, 0}).Pivot({0, 0}).Position({x, y}).Size({w, h});
        return node;
    }

    // A picture registered under a name, each pixel from a function of (x, y).
    template <class F>
    static std::shared_ptr<Texture2D> Picture(const std::string& name, int w, int h, F&& pixel) {
        auto texture = std::make_shared<Texture2D>(w, h);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) texture->SetPixel(x, y, pixel(x, y));
        TextureCache::Register(name, texture);
        return texture;
    }

    // An orthographic camera at z = -10 looking along +z whose view is the screen in world
    // units of one pixel, (0, 0) at the bottom-left.
    Camera* PixelCamera(const std::string& name, float depth, CameraClearFlags clear = CameraClearFlags::Depth) {
        GameObject* go = GameObject::Create(name);
        go->transform()->SetPosition(Vector3(Width * 0.5f, Height * 0.5f, -10.0f));
        auto* camera = go->AddComponent<Camera>();
        camera->SetOrthographic(true);
        camera->SetOrthographicSize(Height * 0.5f);
        camera->SetDepth(depth);
        camera->SetClearFlags(clear);
        return camera;
    }

    static std::string Hex(Color32 c) {
        char text[10];
        std::snprintf(text, sizeof text, "%02x%02x%02x%02x", c.r, c.g, c.b, c.a);
        return text;
    }
};

}  // namespace engine::render::test
