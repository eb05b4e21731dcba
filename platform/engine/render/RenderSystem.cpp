/*
 * Keeps one process-wide renderer and one screen picture, both reached through Current(), and
 * joins them to the engine through callbacks. Once Install has set the callbacks, a camera's
 * render request and RenderFrame reach the same SceneRenderer, with ScreenTarget sizing the
 * picture first. Reset destroys the picture, so references to it handed out earlier end there.
 */
#include "engine/render/RenderSystem.h"

#include <memory>

#include "engine/core/Camera.h"
#include "engine/core/Screen.h"
#include "engine/core/StaticState.h"
#include "engine/graphics/TextureCache.h"
#include "engine/render/FontLibrary.h"
#include "engine/ui/Sprite.h"

namespace engine::render {
namespace {

struct State {
    bool installed = false;
    SceneRenderer renderer;
    std::unique_ptr<RenderTexture> screen;
};

State& Current() {
    // Built on the first call, so code that runs during static initialisation still finds a
    // constructed State.
    static State state;
    return state;
}

const StaticStateReset reset("engine::render::RenderSystem", [] { RenderSystem::Reset(); });

RenderTexture& ScreenTarget() {
    State& state = Current();
    // A Screen of zero size still gives a picture of 1 by 1.
    const int width = std::max(1, Screen::width()), height = std::max(1, Screen::height());
    if (!state.screen) {
        state.screen = std::make_unique<RenderTexture>(width, height);
    } else if (state.screen->width() != width || state.screen->height() != height) {
        state.screen->Resize(width, height);
    }
    return *state.screen;
}

}  // namespace

void RenderSystem::Install(bool realFonts) {
    Current().installed = true;
    ui::Sprite::SetResolver([](std::string_view name, ui::Sprite& out) {
        const auto texture = TextureCache::Find(name);
        if (!texture) return false;
        out.size = Vector2(static_cast<float>(texture->width()), static_cast<float>(texture->height()));
        return true;
    });
    Camera::SetRenderHook([](Camera& camera) {
        if (camera.targetTexture()) {
            Current().renderer.RenderCamera(camera, *camera.targetTexture());
        } else {
            Current().renderer.RenderCamera(camera, ScreenTarget());
        }
    });
    if (realFonts) FontLibrary::UseForLayout();
}

bool RenderSystem::installed() { return Current().installed; }

RenderTexture& RenderSystem::RenderFrame() {
    RenderTexture& target = ScreenTarget();
    Current().renderer.RenderScreen(target);
    return target;
}

// An existing picture is answered as it is, even when Screen's size has changed since; the next
// ScreenTarget call resizes it.
RenderTexture& RenderSystem::screen() { return Current().screen ? *Current().screen : ScreenTarget(); }

SceneRenderer& RenderSystem::renderer() { return Current().renderer; }

void RenderSystem::Reset() {
    Current().installed = false;
    Current().screen.reset();
    Current().renderer = SceneRenderer{};  // what it has named missing, too
}

}  // namespace engine::render
