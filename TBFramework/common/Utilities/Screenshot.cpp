/*
 * Renders a camera once into a temporary target, copies the pixels into a texture and hands out
 * PNG bytes. The shorter Capture() overloads fill in screen size and format for the full one, and
 * saving and texture making start from the one without arguments. ByteArrayToTexture() goes the
 * other way, from bytes to texture, and ConvertBytesToSprite() builds on it, using a process-wide
 * counter for its names.
 */
#include "TBFramework/common/Utilities/Screenshot.h"

#include <filesystem>

#include "engine/core/Application.h"
#include "engine/core/Camera.h"
#include "engine/core/Screen.h"
#include "engine/diagnostics/Debug.h"
#include "engine/graphics/RenderTexture.h"
#include "engine/graphics/TextureCache.h"
#include "engine/io/AtomicFile.h"
#include "engine/render/RenderSystem.h"

namespace {

int spriteCount = 0;

}  // namespace

std::vector<std::uint8_t> Screenshot::Capture() { return Capture(engine::Screen::width(), engine::Screen::height(), nullptr, engine::TextureFormat::RGB24); }

std::vector<std::uint8_t> Screenshot::Capture(engine::Camera* camera) {
    return Capture(engine::Screen::width(), engine::Screen::height(), camera, engine::TextureFormat::RGB24);
}

std::vector<std::uint8_t> Screenshot::Capture(int width, int height, engine::Camera* camera, engine::TextureFormat format) {
    if (!camera) camera = engine::Camera::main();
    if (!camera) {
        engine::Debug::LogError("Screenshot: no camera to capture (none given and no main camera)");
        return {};
    }
    // Drawing needs the renderer; headless runs have not installed it.
    if (!engine::render::RenderSystem::installed()) engine::render::RenderSystem::Install(false);
    auto target = std::make_shared<engine::RenderTexture>(width, height);
    // Kept so that the camera gets its own target back once the picture is taken.
    const auto previous = camera->targetTexture();
    camera->SetTargetTexture(target);
    // The size comes from the target, not from the arguments, so the texture and the rectangle
    // read below match what was rendered.
    engine::Texture2D picture(target->width(), target->height(), format);
    camera->Render();
    // ReadPixels() is given no source, so the target has to be the active one before it runs, and
    // the camera must have rendered by then. After the capture the active target is none, whatever
    // it was before.
    engine::RenderTexture::SetActive(target.get());
    picture.ReadPixels(engine::Rect(0.0f, 0.0f, static_cast<float>(target->width()), static_cast<float>(target->height())), 0, 0);
    camera->SetTargetTexture(previous);
    engine::RenderTexture::SetActive(nullptr);
    return picture.EncodeToPNG();
}

std::string Screenshot::CaptureAndSaveToDisk(const std::string& imageName) {
    // Tested before the capture, so a refused name costs no render. "shots/one" is refused for its
    // slash, while "one" is stored as "one.png".
    if (imageName.empty() || imageName.find('/') != std::string::npos || imageName.find('\\') != std::string::npos ||
        imageName == "..") {
        engine::Debug::LogError("Screenshot: refused the image name '" + imageName + "'");
        return {};
    }
    const std::vector<std::uint8_t> png = Capture();
    // Capture() has already logged a missing camera, so no second error is added here.
    if (png.empty()) return {};
    const std::string path = engine::Application::persistentDataPath() + "/" + imageName + ".png";
    std::string error;
    if (!engine::AtomicFile::Write(path, {reinterpret_cast<const char*>(png.data()), png.size()}, &error)) {
        engine::Debug::LogError("Screenshot: cannot write '" + path + "': " + error);
        return {};
    }
    return path;
}

std::shared_ptr<engine::Texture2D> Screenshot::CaptureAndGetTexture() {
    return ByteArrayToTexture(Capture(), engine::TextureFormat::RGBA32, false);
}

std::shared_ptr<engine::Texture2D> Screenshot::ByteArrayToTexture(const std::vector<std::uint8_t>& bytes,
                                                                  engine::TextureFormat format, bool /*mipmaps*/) {
    // One pixel is just a starting size; ConvertBytesToSprite() reads the real size after the
    // picture has been loaded.
    auto texture = std::make_shared<engine::Texture2D>(1, 1, format);
    if (!texture->LoadImage(bytes)) return nullptr;
    return texture;
}

engine::ui::Sprite Screenshot::ConvertBytesToSprite(const std::vector<std::uint8_t>& bytes) {
    const auto texture = ByteArrayToTexture(bytes, engine::TextureFormat::RGBA32, false);
    if (!texture) return {};
    engine::ui::Sprite sprite;
    // The first sprite is "Screenshot/1". Bytes that fail to decode return earlier and use up no
    // number.
    sprite.name = "Screenshot/" + std::to_string(++spriteCount);
    sprite.size = engine::Vector2(static_cast<float>(texture->width()), static_cast<float>(texture->height()));
    // Texture and sprite are registered under the same name, which is what ties them together: the
    // sprite is given no pointer to its texture here.
    engine::TextureCache::Register(sprite.name, texture);
    engine::ui::Sprite::Register(sprite);
    return sprite;
}
