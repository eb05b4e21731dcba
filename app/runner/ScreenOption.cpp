/*
 * Parses the screen and orientation flags and applies them to the engine's screen. Parsing reports
 * bad input through its return value and changes nothing else; Apply then reconciles size and
 * orientation before setting them.
 */
#include "app/runner/ScreenOption.h"

#include <charconv>
#include <cmath>
#include <utility>

namespace TB::QL {
namespace {

// The whole text has to be consumed, so "1080px", "1080 " and an empty string all fail, as does a
// number too large for the type.
template <class T>
bool ParseNumber(const std::string& text, T& out) {
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, out);
    return result.ec == std::errc() && result.ptr == end;
}

}  // namespace

bool ScreenOption::TryParse(const std::string& text, ScreenOption& out, std::string& error) {
    const auto x = text.find('x');
    const auto at = text.find('@');
    // An '@' ahead of the 'x' is refused here, which keeps the length computed for the height from
    // going below zero.
    if (x == std::string::npos || (at != std::string::npos && at < x)) {
        error = "expected WIDTHxHEIGHT or WIDTHxHEIGHT@DPI, such as 1920x1080@320";
        return false;
    }
    // Filled apart from out, so a failure leaves the caller's value as it was.
    ScreenOption parsed;
    // For "1920x1080@320" the 'x' is at 4 and the '@' at 9, so 9 - 4 - 1 = 4 characters are taken:
    // "1080".
    const std::string height = text.substr(x + 1, at == std::string::npos ? std::string::npos : at - x - 1);
    if (!ParseNumber(text.substr(0, x), parsed.width) || !ParseNumber(height, parsed.height) || parsed.width <= 0 ||
        parsed.height <= 0) {
        error = "width and height must be whole numbers above 0";
        return false;
    }
    if (at != std::string::npos) {
        float dpi = 0.0f;
        // The negated comparison also refuses NaN, which from_chars can read from text; infinity
        // passes that test and needs its own.
        if (!ParseNumber(text.substr(at + 1), dpi) || !(dpi > 0.0f) || std::isinf(dpi)) {
            error = "the dpi must be a number above 0";
            return false;
        }
        parsed.dpi = dpi;
    }
    out = parsed;
    return true;
}

std::optional<engine::ScreenOrientation> ScreenOption::ParseOrientation(const std::string& name) {
    using engine::ScreenOrientation;
    if (name == "portrait") return ScreenOrientation::Portrait;
    if (name == "portrait-upside-down") return ScreenOrientation::PortraitUpsideDown;
    if (name == "landscape-left") return ScreenOrientation::LandscapeLeft;
    if (name == "landscape-right") return ScreenOrientation::LandscapeRight;
    return std::nullopt;
}

void ScreenOption::Apply(const std::optional<ScreenOption>& screen, std::optional<engine::ScreenOrientation> orientation) {
    using engine::Screen;
    int width = screen ? screen->width : Screen::width();
    int height = screen ? screen->height : Screen::height();
    if (!orientation) {
        // A square size counts as landscape left.
        orientation = height > width ? engine::ScreenOrientation::Portrait : engine::ScreenOrientation::LandscapeLeft;
    }
    const bool landscape = engine::IsLandscape(*orientation);
    // A 1080x1920 size with a landscape orientation becomes 1920x1080; a square size is never
    // swapped.
    if ((landscape && height > width) || (!landscape && width > height)) std::swap(width, height);
    Screen::SetCurrentOrientation(*orientation);
    Screen::SetResolution(width, height);
    if (screen && screen->dpi) Screen::SetDpi(*screen->dpi);
}

}  // namespace TB::QL
