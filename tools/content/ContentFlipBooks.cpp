#include "ContentFlipBooks.h"

#include <fmt/format.h>

#include <cmath>
#include <numbers>

namespace QuilloraContent {
namespace {

using Json = nlohmann::ordered_json;

constexpr const char* ClipPath = "Animations/Props/StarSpin";
constexpr const char* FrameFolder = "Animations/Props/StarSpinFrames/";
constexpr int SpinFrames = 6;

// A five-pointed star in a 100 x 100 box, turned by `degrees`, its points `reach` from the centre.
std::string StarSvg(double degrees, double reach, const char* fill) {
    std::string d;
    for (int i = 0; i < 10; ++i) {
        const double angle = (degrees + i * 36.0 - 90.0) * std::numbers::pi / 180.0;
        const double r = i % 2 == 0 ? reach : reach * 0.45;
        d += fmt::format("{} {:.2f} {:.2f} ", i == 0 ? "M" : "L", 50.0 + r * std::cos(angle), 50.0 + r * std::sin(angle));
    }
    return fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 100 100"><path d="{}Z" fill="{}"/></svg>)", d, fill);
}

std::string FramePath(int i) { return fmt::format("{}StarSpin_{}", FrameFolder, i); }

}  // namespace

std::vector<ContentFlipBooks::File> ContentFlipBooks::Build() {
    std::vector<File> files;
    Json frames = Json::array();
    // A turn of 72 degrees brings the star back onto itself: six frames of 12 degrees loop it.
    for (int i = 0; i < SpinFrames; ++i) {
        files.push_back({"Resources/" + FramePath(i) + ".svg", StarSvg(i * 12.0, 44.0, "#ffc93d")});
        frames.push_back({{"Asset", FramePath(i)}, {"FPS", 12}});
    }
    // The sparkle: larger and paler, held for two of the clip's frames.
    files.push_back({"Resources/" + FramePath(SpinFrames) + ".svg", StarSvg(0.0, 49.0, "#fff1a8")});
    frames.push_back({{"Asset", FramePath(SpinFrames)}, {"FPS", 6}, {"EventName", "Sparkle"}});
    Json clip = {{"FPS", 12}, {"DefaultLoopType", "Loop"}, {"framesWithFPS", frames}};
    files.push_back({std::string("Resources/") + ClipPath + ".json", clip.dump(2) + "\n"});
    return files;
}

Json ContentFlipBooks::StarProp() {
    // The first frame stands as the picture while nothing plays, in front of the board.
    const Json picture = {{"type", "SvgPicture"}, {"fields", {{"svg", StarSvg(0.0, 44.0, "#ffc93d")}, {"pixelsPerUnit", 100}, {"sortingOrder", 20}}}};
    const Json animator = {{"type", "SVGAnimator"}, {"fields", {{"clips", Json::array({{{"resource", ClipPath}}})}, {"playOnStart", true}}}};
    return {{"name", "StarProp"}, {"transform", {{"position", {7.2, 3.6, 0}}}}, {"components", Json::array({picture, animator})}};
}

}  // namespace QuilloraContent
