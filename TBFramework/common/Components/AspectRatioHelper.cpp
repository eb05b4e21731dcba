/*
 * Turns resolution texts into world-space rectangles of the given aspect ratio, each as tall as
 * the screen and centred on it. ReadData parses a text, gives its ratio a colour and has
 * AspectRatioData project the four corners through a camera. The rectangles are rebuilt on every
 * read, while the colours are kept between reads.
 */
#include "TBFramework/common/Components/AspectRatioHelper.h"

#include <charconv>

#include "engine/core/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Screen.h"
#include "engine/diagnostics/Debug.h"

namespace TBCommon {
namespace {

bool ParseInt(std::string_view text, int& out) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), out);
    // The number has to fill the whole text, so an empty part or trailing characters, as in "9a",
    // are refused.
    return error == std::errc() && end == text.data() + text.size();
}

}  // namespace

AspectRatioData::AspectRatioData(int width, int height, std::string text, const engine::Camera& camera)
    : aspectratio(static_cast<float>(width) / static_cast<float>(height)), name(std::move(text)) {
    const float screenHeight = static_cast<float>(engine::Screen::height());
    // The width follows from the full screen height: on a screen 1080 pixels high, 16x9 gives 1080
    // / 9 * 16 * 0.5 = 960 pixels to each side of the centre.
    const float halfWidth = screenHeight / static_cast<float>(height) * static_cast<float>(width) * 0.5f;
    const float halfHeight = screenHeight / 2.0f;
    const float cx = static_cast<float>(engine::Screen::width()) / 2.0f, cy = screenHeight / 2.0f;
    const engine::Camera* main = engine::Camera::main();
    // The main camera does the projecting when there is one, but the depth is still the near plane
    // of the camera passed in.
    const engine::Camera& view = main ? *main : camera;
    const float depth = camera.nearClipPlane();
    lb = view.ScreenToWorldPoint({cx - halfWidth, cy - halfHeight, depth});
    rb = view.ScreenToWorldPoint({cx + halfWidth, cy - halfHeight, depth});
    lt = view.ScreenToWorldPoint({cx - halfWidth, cy + halfHeight, depth});
    rt = view.ScreenToWorldPoint({cx + halfWidth, cy + halfHeight, depth});
}

void AspectRatioHelper::ReadData() {
    _data.clear();
    for (const std::string& text : Resolutions) {
        const size_t split = text.find_first_of("x:");
        if (split == std::string::npos) break;
        int width = 0, height = 0;
        if (!ParseInt(std::string_view(text).substr(0, split), width) ||
            !ParseInt(std::string_view(text).substr(split + 1), height) || width <= 0 || height <= 0) {
            engine::Debug::LogError("AspectRatioHelper: '" + text + "' is not WIDTHxHEIGHT or WIDTH:HEIGHT in whole numbers");
            continue;
        }
        const float ratio = static_cast<float>(width) / static_cast<float>(height);
        // Picked once per ratio, so the colour does not change from frame to frame; 16x9 and 32x18
        // share one entry.
        if (!_aspects.count(ratio))
            _aspects[ratio] = engine::Color(engine::Random::value(), engine::Random::value(), engine::Random::value(), 1.0f);
        const engine::Camera* camera = GetComponent<engine::Camera>();
        if (!camera) {
            engine::Debug::LogError("You need to attach this script to an object with a camera component !");
            continue;
        }
        _data.emplace_back(width, height, text, *camera);
    }
}

}  // namespace TBCommon
