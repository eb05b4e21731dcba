#pragma once

#include <string>
#include <vector>

#include <fmt/format.h>

#include <nlohmann/json.hpp>

namespace QuilloraContent {

// The games' drawings: small SVG pictures at a hundred picture units to a world unit.
namespace MiniGameArt {
constexpr int PixelsPerUnit = 100;
inline std::string Svg(int width, int height, const std::string& shapes) {
    return fmt::format("<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 {} {}\">{}</svg>", width, height, shapes);
}
inline std::string Disc(double cx, double cy, double r, const std::string& fill) {
    return fmt::format("<circle cx=\"{}\" cy=\"{}\" r=\"{}\" fill=\"{}\"/>", cx, cy, r, fill);
}
inline nlohmann::ordered_json Picture(const std::string& name, double x, double y, const std::string& svg, int order) {
    return {{"name", name},
            {"transform", {{"position", {x, y, 0}}}},
            {"components", nlohmann::ordered_json::array({{{"type", "SvgPicture"}, {"fields", {{"svg", svg}, {"pixelsPerUnit", PixelsPerUnit}, {"sortingOrder", order}}}}})}};
}
// An object at (x, y) with its children and components; shown unless made Hidden; its id given
// afterwards with WithId.
inline nlohmann::ordered_json Node(const std::string& name, float x, float y, int id = 0, nlohmann::ordered_json children = nlohmann::ordered_json::array(),
                                   nlohmann::ordered_json components = nlohmann::ordered_json::array()) {
    nlohmann::ordered_json object = {{"name", name}, {"components", std::move(components)}};
    if (id > 0) object["id"] = id;
    if (!children.empty()) object["children"] = std::move(children);
    object["transform"] = {{"position", {x, y, 0.0f}}};
    return object;
}
inline nlohmann::ordered_json Hidden(nlohmann::ordered_json object) {
    object["active"] = false;
    return object;
}
inline nlohmann::ordered_json WithId(nlohmann::ordered_json object, int id) {
    object["id"] = id;
    return object;
}
}  // namespace MiniGameArt

// The game templates shipped with the app, each at its type's template address: for now the
// caterpillar game, a row of four caterpillars holding billboards under the asked pinyin.
struct ContentMiniGames {
    // World places of the caterpillars, left to right, on y = CaterpillarY.
    static constexpr float CaterpillarSpacing = 3.6f;
    static constexpr float CaterpillarY = -2.2f;
    static constexpr int CaterpillarCount = 4;

    struct File {
        std::string path;  // the resource path
        std::string text;
    };
    static std::vector<File> Templates();
    // The practice before a single character's game, a built-in template.
    static File Practice();
};

// The ice-cream game's template (built in: mascot customers at a counter, a cone, four offered
// scoops) and the prize-claw game's (in the downloadable games' pack: a claw machine with a toy
// pile, bulbs round it and four answer buttons), with the pictures they switch between.
struct ContentMiniGamesII {
    static constexpr int ScoopCount = 4;
    static constexpr int ButtonCount = 4;
    // The fishing game (the sea game's template, in the pack): fish places, two rows under the
    // boat; the boat's height and its rod tip's and pinyin bubbles' offsets from the boat.
    static constexpr int FishCount = 4;
    static constexpr float FishX[FishCount] = {-5.0f, -1.7f, 1.6f, 4.9f};
    static constexpr float FishY[FishCount] = {-1.9f, -3.4f, -1.9f, -3.4f};
    static constexpr float ShipY = 1.3f;
    static constexpr float RodTipX = 1.6f;
    static constexpr float BubbleX = 3.2f;
    static ContentMiniGames::File IceCream();
    // The games of the downloadable pack that have a template, by template address.
    static std::vector<ContentMiniGames::File> Bundled();
    // Pictures the games load by resource name: path under the content folder, SVG text.
    static std::vector<ContentMiniGames::File> Pictures();
};

}  // namespace QuilloraContent
