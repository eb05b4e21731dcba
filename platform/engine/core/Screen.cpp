#include "engine/core/Screen.h"

#include <cmath>
#include <optional>
#include <string>

#include "engine/diagnostics/Debug.h"
#include "engine/core/StaticState.h"

namespace engine {
namespace {

struct State {
    int width = 1920;
    int height = 1080;
    float dpi = 320.0f;
    ScreenOrientation orientation = ScreenOrientation::LandscapeLeft;
    bool autorotateToPortrait = true;
    bool autorotateToPortraitUpsideDown = true;
    bool autorotateToLandscapeLeft = true;
    bool autorotateToLandscapeRight = true;
    // Empty: the whole screen, so it follows the resolution.
    std::optional<Rect> safeArea;
};

State& ScreenState() {
    static State state;
    return state;
}

const bool registered = [] {
    StaticState::RegisterReset("engine::Screen", &Screen::Reset);
    return true;
}();

}  // namespace

const char* ToString(ScreenOrientation orientation) {
    switch (orientation) {
        case ScreenOrientation::Portrait: return "Portrait";
        case ScreenOrientation::PortraitUpsideDown: return "PortraitUpsideDown";
        case ScreenOrientation::LandscapeLeft: return "LandscapeLeft";
        case ScreenOrientation::LandscapeRight: return "LandscapeRight";
        case ScreenOrientation::AutoRotation: return "AutoRotation";
    }
    return "Unknown";
}

int Screen::width() { return ScreenState().width; }
int Screen::height() { return ScreenState().height; }

void Screen::SetResolution(int width, int height) {
    if (width <= 0 || height <= 0) {
        Debug::LogError("Screen.SetResolution: refused " + std::to_string(width) + "x" + std::to_string(height));
        return;
    }
    auto& state = ScreenState();
    state.width = width;
    state.height = height;
    state.safeArea.reset();
}

float Screen::dpi() { return ScreenState().dpi; }

void Screen::SetDpi(float dpi) {
    if (!(dpi >= 0.0f) || std::isinf(dpi)) {
        Debug::LogError("Screen.SetDpi: refused " + std::to_string(dpi));
        return;
    }
    ScreenState().dpi = dpi;
}

ScreenOrientation Screen::orientation() { return ScreenState().orientation; }
void Screen::SetOrientation(ScreenOrientation orientation) { ScreenState().orientation = orientation; }

bool Screen::autorotateToPortrait() { return ScreenState().autorotateToPortrait; }
void Screen::SetAutorotateToPortrait(bool value) { ScreenState().autorotateToPortrait = value; }
bool Screen::autorotateToPortraitUpsideDown() { return ScreenState().autorotateToPortraitUpsideDown; }
void Screen::SetAutorotateToPortraitUpsideDown(bool value) { ScreenState().autorotateToPortraitUpsideDown = value; }
bool Screen::autorotateToLandscapeLeft() { return ScreenState().autorotateToLandscapeLeft; }
void Screen::SetAutorotateToLandscapeLeft(bool value) { ScreenState().autorotateToLandscapeLeft = value; }
bool Screen::autorotateToLandscapeRight() { return ScreenState().autorotateToLandscapeRight; }
void Screen::SetAutorotateToLandscapeRight(bool value) { ScreenState().autorotateToLandscapeRight = value; }

Rect Screen::safeArea() {
    const auto& state = ScreenState();
    if (state.safeArea) return *state.safeArea;
    return Rect(0.0f, 0.0f, static_cast<float>(state.width), static_cast<float>(state.height));
}

void Screen::SetSafeArea(Rect area) { ScreenState().safeArea = area; }

void Screen::Reset() {
    (void)registered;
    ScreenState() = State{};
}

}  // namespace engine
